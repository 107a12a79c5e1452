#!/usr/bin/env bash
# No program looks for its libraries in the folder it is started from: a
# library planted there under the name of one the program needs is never
# opened, and the loader tries no name relative to that folder.
#
#   working_folder_libraries.sh PROGRAM...
#
# Each program is loaded the way it starts (the loader maps every library it
# needs, then stops before main, so no display is needed), with the loader
# telling every file it tries. The build tree's programs and the installed
# package's (scripts/check-package.sh) are checked alike.
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM..." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "$@"; do
    program=$(realpath "$program")
    name=$(basename "$program")
    # A RUNPATH or RPATH with an empty entry, "." or a relative folder is
    # read against the working folder.
    search=$(readelf -dW "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    if [ -n "$search" ]; then
        fail "$name carries the library search path \"$search\""
    fi

    # Every library the program names, planted as a working copy (a link to
    # the real one), so the program would run even if it took them.
    folder="$work/$name"
    mkdir -p "$folder"
    needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    [ -n "$needed" ] || { fail "$name names no library (not a dynamic program?)"; continue; }
    while read -r library; do
        real=$(ldconfig -p | awk -v lib="$library" '$1 == lib {print $NF; exit}')
        [ -n "$real" ] && ln -s "$real" "$folder/$library"
    done <<<"$needed"

    # The listing tells where each library was found; the loader's own
    # account tells every file it tried on the way.
    listing=$(cd "$folder" && LD_TRACE_LOADED_OBJECTS=1 LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/$name.log" \
        "$program" 2>/dev/null)
    log=$(cat "$work/$name.log".* 2>/dev/null)
    [ -n "$log" ] || { fail "$name: the loader told nothing"; continue; }
    relative=$(grep -E 'trying file=[^/]' <<<"$log" | sed 's/.*trying file=//' | sort -u)
    [ -z "$relative" ] || fail "$name tries libraries in the working folder: $(tr '\n' ' ' <<<"$relative")"
    taken=$(awk '$1 ~ /^\// || $1 ~ /^linux-vdso/ {next}
                 $2 == "=>" && $3 ~ /^\// && index($3, folder) != 1 {next}
                 {print $1 " from " ($2 == "=>" ? $3 : "the working folder")}' folder="$folder" <<<"$listing")
    [ -z "$taken" ] || fail "$name takes planted libraries: $(tr '\n' ' ' <<<"$taken")"
    grep -qE '^[[:space:]]*libQt6Core\.so\.6 => /' <<<"$listing" || fail "$name found no Qt Core in the system's folders"
done

echo "$(( $# - failures < 0 ? 0 : $# - failures )) of $# programs checked clean, $failures faults"
exit $(( failures > 0 ))
