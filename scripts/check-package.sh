#!/usr/bin/env bash
# Checks a Debian package of Karvello as a user gets it: validates its desktop entry,
# its AppStream description and the package itself, installs it, checks that .kvl
# files are Karvello's, starts both programs from it (the window over a per-user entry
# a build tree left, which it must remove), and removes it again.
#   scripts/check-package.sh dist/karvello_<version>_amd64.deb
# Needs root; installs the checking tools where missing.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: scripts/check-package.sh DEB" >&2; exit 2; }
deb=$(realpath "$1")

scripts/setup.sh desktop-file-utils appstream lintian xdg-utils libfile-mimeinfo-perl xdotool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "check-package.sh: validating $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/karvello.desktop"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error "$deb"

echo "check-package.sh: installing"
env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" </dev/null >"$work/apt.log" ||
  { cat "$work/apt.log"; exit 1; }
trap 'env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q karvello >/dev/null </dev/null; rm -rf "$work"' EXIT

# A user of their own: nothing registered before, so what is found is the package's.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS
fail() { echo "check-package.sh: $*" >&2; exit 1; }

[ "$(command -v karvello)" = /usr/bin/karvello ] || fail "karvello is not on the PATH"
cp examples/sample.kvl "$work/x.kvl"
type=$(xdg-mime query filetype "$work/x.kvl")
default=$(xdg-mime query default application/x-karvello)
echo "check-package.sh: x.kvl is $type, opened by $default"
[ "$type" = application/x-karvello ] || fail ".kvl is not application/x-karvello"
[ "$default" = karvello.desktop ] || fail "karvello.desktop does not open .kvl"

version=$(dpkg-deb -f "$deb" Version)
[ "$(karvello-cli --version)" = "karvello-cli $version" ] || fail "karvello-cli --version is not $version"
karvello-cli check "$work/x.kvl" >/dev/null

# What a build tree run before the package registered for the user: an entry naming
# the build folder, which hides the package's. The installed program removes it.
user=$HOME/.local/share
mkdir -p "$user/applications" "$user/mime/packages"
sed "s|^Exec=.*|Exec=\"$work/build/src/app/karvello\" %F\nX-Karvello-Registered=true|" \
  /usr/share/applications/karvello.desktop >"$user/applications/karvello.desktop"
cp /usr/share/mime/packages/karvello.xml "$user/mime/packages/"
update-desktop-database "$user/applications"
update-mime-database "$user/mime"
grep -q karvello.desktop "$user/applications/mimeinfo.cache" || fail "the planted entry is not in force"

# The window on a virtual display, until it is shown.
xvfb-run -a bash -c '
  karvello "$1" & program=$!
  timeout 30 xdotool search --sync --onlyvisible --name Karvello >/dev/null
  shown=$?
  kill "$program"; wait "$program"
  exit $shown' check "$work/x.kvl" || fail "the window of karvello was not shown"
[ ! -e "$user/applications/karvello.desktop" ] || fail "the build tree's entry was kept, or karvello registered the type for the user"
[ ! -e "$user/mime/packages/karvello.xml" ] || fail "the build tree's type was kept"
# The user's databases are refreshed by tools the program started and left running.
for _ in $(seq 50); do
  grep -q karvello.desktop "$user/applications/mimeinfo.cache" || break
  sleep 0.2
done
! grep -q karvello.desktop "$user/applications/mimeinfo.cache" || fail "the user's desktop database still names the build tree's entry"
[ "$(xdg-mime query default application/x-karvello)" = karvello.desktop ] || fail "karvello.desktop does not open .kvl after the build tree's entry went"
[ "$(xdg-mime query filetype "$work/x.kvl")" = application/x-karvello ] || fail ".kvl is not application/x-karvello after the build tree's type went"
echo "check-package.sh: $(basename "$deb") installs and runs"
