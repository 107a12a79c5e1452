#!/usr/bin/env bash
# Installs what is missing, builds Reefwick and starts it in the folder that
# holds its data files (quickpick.csv and tips.txt), as the installed
# launcher does. Arguments are handed to the program (a tank file, say).
set -euo pipefail
start_dir=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target reefwick
# The program runs in its data folder, so a tank file named relative to
# where the script was started is handed over as a full path.
args=()
for arg in "$@"; do
    if (cd "$start_dir" && [ -e "$arg" ]); then
        args+=("$(cd "$start_dir" && realpath "$arg")")
    else
        args+=("$arg")
    fi
done
root=$PWD
cd build/default/data
exec "$root/build/default/app/reefwick" "${args[@]}"
