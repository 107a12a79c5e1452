#!/usr/bin/env bash
# Installs what is missing, builds Reefwick and starts it in the folder that
# holds its data files (quickpick.csv and tips.txt), as the installed
# launcher does. Arguments are handed to the program (a tank file, say).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
root=$PWD
cd build/default/data
exec "$root/build/default/app/reefwick" "$@"
