#!/usr/bin/env bash
# Builds the Debian package dist/karvello_<version>_amd64.deb.
#   scripts/package.sh            configure and build a Release tree in build-package
#   scripts/package.sh BUILD_DIR  package an existing Release tree for the prefix /usr
#                                 (CI gives the one scripts/test.sh built), building
#                                 what is missing
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
if [ $# -eq 0 ]; then
  build=build-package
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DKARVELLO_BUILD_TESTS=OFF
else
  build=$1
  # The program finds its modules and data relative to itself, as laid out for the
  # prefix the tree was configured with; the package installs into /usr.
  cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null || true; }
  if [ "$(cache CMAKE_BUILD_TYPE)" != Release ] || [ "$(cache CMAKE_INSTALL_PREFIX)" != /usr ]; then
    echo "package.sh: $build is not a Release tree configured with -DCMAKE_INSTALL_PREFIX=/usr" >&2
    exit 2
  fi
fi
cmake --build "$build" -j2
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
mkdir -p dist
for deb in "$build"/package/*.deb; do
  mv "$deb" dist/
  echo "package.sh: dist/$(basename "$deb")"
done
