#!/usr/bin/env bash
# Builds the core, the storage and their tests for Windows with MinGW-w64
# and runs them under Wine: the proof that both build and behave there as
# on Linux. Usage: scripts/cross-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/windows}")

cmake -S cross/windows -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DREEFWICK_WERROR=ON
cmake --build "$build" -j"$(nproc)"

# Debian's wine64 keeps its loader out of PATH. A prefix of our own in the
# build folder leaves the user's ~/.wine alone; the first run creates it.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

status=0
for test in core_tests storage_tests; do
    echo "-- $test.exe under Wine"
    # Bounded: a Wine that hangs must not stop the test command for ever.
    if ! timeout 300 "$wine" "$build/$test.exe" --gtest_brief=1; then
        echo "$test.exe failed under Wine" >&2
        status=1
    fi
done
exit $status
