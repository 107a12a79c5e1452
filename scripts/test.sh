#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# core and storage tests built for Windows and run under Wine, and a
# bounded libFuzzer run of each file reader; on CI also the Debian package
# (REEFWICK_CHECK_PACKAGE=1 asks for it elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh all

jobs=$(nproc)
fuzz_seconds=${REEFWICK_FUZZ_SECONDS:-30}

echo "== default build"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

echo "== Windows: core and storage tests cross-built with MinGW-w64, run under Wine"
scripts/cross-windows.sh build/windows

echo "== fuzzing (${fuzz_seconds} s per reader)"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
fuzz/run.sh build/fuzz "$fuzz_seconds"

# The package check installs into /usr and purges again, so it runs on the
# throw-away CI machine, or where asked for.
if [ "${CI:-}" = true ] || [ "${REEFWICK_CHECK_PACKAGE:-}" = 1 ]; then
    echo "== Debian package"
    scripts/check-package.sh
fi
