#!/usr/bin/env bash
# Installs what building and testing Karvello needs, on Debian 12, and the packages
# named as arguments. Needs root (or sudo) and Debian's package archive; does
# nothing when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++              # build
  libgtest-dev                       # tests
  nlohmann-json3-dev                 # karvello-cli
  libcurl4-openssl-dev ca-certificates # karvello-cli check-locations --links (https)
  qt6-base-dev qt6-svg-dev libgl-dev # the program (Qt6Gui's CMake files look for GL)
  qt6-tools-dev qt6-l10n-tools      # translations: lupdate, lrelease (Qt6LinguistTools)
  qt6-translations-l10n              # Qt's own texts in German (tests)
  libx11-dev                         # the CAP, NUM and SCRL indicators on X11
  xvfb xauth                         # the program on a display-less machine
  dpkg-dev file                      # scripts/package.sh (dpkg-shlibdeps)
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup.sh: run as root to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "setup.sh: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
