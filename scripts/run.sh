#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds
# Reefwick and starts it in the folder the script was started from, as a
# desktop starts it in the user's. The built program finds its data files
# (quickpick.csv and tips.txt) in build/default/data by itself; the user's
# own in ~/.local/share/reefwick win. Arguments are handed to the program
# (a tank file, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The build runs in the source tree; the program does not.
(
    cd "$root"
    scripts/install-deps.sh run
    # Without the test libraries the tests and benchmarks cannot be
    # configured, so they are left out; the default preset (scripts/test.sh)
    # brings them back into the same build.
    options=()
    scripts/install-deps.sh --check all || options=(-DREEFWICK_BUILD_TESTS=OFF -DREEFWICK_BUILD_BENCH=OFF)
    cmake --preset default "${options[@]}" >/dev/null
    cmake --build --preset default --target reefwick
)
exec "$root/build/default/app/reefwick" "$@"
