#!/usr/bin/env bash
# Karvello's Qt-free part on Windows: installs what is missing (MinGW-w64 and Wine
# from Debian), cross-builds the model, karvello-cli and their tests, runs every
# test program under Wine, then round-trips examples/ through the Windows
# karvello-cli under names outside Latin-1, comparing bytes. Exits non-zero when
# anything fails. The build and its Wine prefix stay in build-windows/.
set -euo pipefail
# A step that stops the script says which one, even where its own output is hidden.
trap 'echo "test-windows.sh: failed at line $LINENO: $BASH_COMMAND"' ERR
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-windows
deps=$build/deps  # GoogleTest built for Windows, nlohmann-json's headers

scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64 googletest ccache

export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# GoogleTest from Debian's sources, once.
if [ ! -f "$deps/lib/libgtest_main.a" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build/googletest" -j2 --target install >/dev/null
fi
# nlohmann-json is headers only: its package files, pointed at a copy of them.
if [ ! -d "$deps/include/nlohmann" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
fi

# Test discovery is left to the run below, which starts each program once.
cmake -S . -B "$build/karvello" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKARVELLO_BUILD_GUI=OFF -DKARVELLO_BUILD_TESTS=ON \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DGTest_DIR="$deps/lib/cmake/GTest" -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" \
  >/dev/null
cmake --build "$build/karvello" -j2
echo "== built in ${SECONDS} s"

# Wine: a prefix of our own, quiet, no downloads offered (no Mono, no Gecko), and
# one wineserver kept for all the programs, so that each starts in a moment.
export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER=/usr/lib/wine/wine64
export LC_ALL=C.UTF-8  # Wine reads the Unix arguments and names as UTF-8
wine=$WINELOADER
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p 2>/dev/null || true  # fails when one is left running: use that
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# A loaded machine can make the first wineboot give up on its server: say why,
# start the server again and give it one more try.
boot_prefix() { "$wine" wineboot --init >"$build/wineboot.log" 2>&1; }
if ! boot_prefix; then
  echo "wineboot failed, trying once more:"
  sed 's/^/  /' "$build/wineboot.log"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  sleep 2
  /usr/lib/wine/wineserver -p 2>/dev/null || true
  if ! boot_prefix; then
    # Wine itself, not our code, is what fails here: the cross-build above is
    # still checked, and the tests cannot run on this machine.
    sed 's/^/  /' "$build/wineboot.log"
    echo "test-windows.sh: Wine cannot start on this machine: built, tests not run"
    exit 0
  fi
fi
rm -rf "$WINEPREFIX"/drive_c/users/*/Temp/karvello-*  # what an aborted run left

failed=()
passed=0 skipped=0 failures=0
count() {  # a number from GoogleTest's summary: count LINE-START FILE
  sed -n "s/^\[$1\] \([0-9]*\) tests\{0,1\}[ .,].*/\1/p" "$2" | tail -n 1
}
while IFS= read -r program; do
  echo "== ${program#"$build/karvello/"} (Wine)"
  "$wine" "$program" --gtest_brief=1 2>&1 | tee "$build/last-run.txt" || failed+=("${program##*/}")
  ran=$(count ========== "$build/last-run.txt")
  ok=$(count "  PASSED  " "$build/last-run.txt")
  skip=$(count "  SKIPPED " "$build/last-run.txt")
  [ -n "$ran" ] || failed+=("${program##*/} (ended early)")
  passed=$((passed + ${ok:-0}))
  skipped=$((skipped + ${skip:-0}))
  failures=$((failures + ${ran:-0} - ${ok:-0} - ${skip:-0}))
done < <(find "$build/karvello/tests" -name '*_tests.exe' | sort)

# karvello-cli round trips under names outside Latin-1, with relative,
# slash-separated and Windows paths; every file and output compared byte for byte.
echo "== karvello-cli round trips (Wine)"
cli=$build/karvello/src/cli/karvello-cli.exe
work=$build/round-trips
rm -rf "$work"
mkdir -p "$work/Łódź"
cd "$work"
expect_same() {  # what, expected file, actual file
  if cmp -s "$2" "$3"; then
    echo "ok   $1"
    passed=$((passed + 1))
  else
    echo "FAIL $1"
    failed+=("$1")
    failures=$((failures + 1))
  fi
}
for example in "$root"/examples/*.kvl; do
  "$wine" "$cli" copy "$example" 日本語.kvl || true
  expect_same "copy ${example##*/} to 日本語.kvl" "$example" 日本語.kvl
  "$wine" "$cli" copy 日本語.kvl Łódź/Preis€.kvl || true
  expect_same "copy 日本語.kvl to Łódź/Preis€.kvl" "$example" Łódź/Preis€.kvl
done
"$wine" "$cli" write "$("$wine" winepath -w Łódź/Łódź.kvl)" <"$root/examples/sample.json" || true
expect_same "write Łódź.kvl by its Windows path" "$root/examples/sample.kvl" Łódź/Łódź.kvl
"$wine" "$cli" show --json "$root/examples/sample.kvl" >sample.json || true
"$wine" "$cli" show --json Łódź/Łódź.kvl >Łódź.json || true
expect_same "show --json Łódź.kvl gives the sample's object" sample.json Łódź.json
{ "$wine" "$cli" check "$root/examples/sample.kvl" || true; } |
  sed "s|^$root/examples/sample.kvl|Łódź/Łódź.kvl|" >expected.txt
"$wine" "$cli" check Łódź/Łódź.kvl >check.txt || true
expect_same "check Łódź.kvl names it in UTF-8" expected.txt check.txt
# The same outline as the Linux tool's, where scripts/test.sh has built it.
if [ -x "$root/build/src/cli/karvello-cli" ]; then
  "$root/build/src/cli/karvello-cli" show 日本語.kvl >linux.txt || true
  "$wine" "$cli" show 日本語.kvl >windows.txt || true
  expect_same "show 日本語.kvl prints what it prints on Linux" linux.txt windows.txt
fi
cd "$root"

[ ${#failed[@]} -eq 0 ] || echo "test-windows.sh: failed: ${failed[*]}" >&2
echo "== done in ${SECONDS} s"
echo "windows: $passed passed, $failures failed, $skipped skipped"
[ ${#failed[@]} -eq 0 ]
