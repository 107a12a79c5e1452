#!/usr/bin/env bash
# Runs each libFuzzer target of a "fuzz" build for a bounded time.
#
#   fuzz/run.sh [BUILD_DIR] [SECONDS]      (defaults: build/fuzz, 30)
#
# The seed corpus is copied to a scratch folder first, so the inputs a run
# finds never land in the repository. A crash, leak or sanitizer report
# stops that target with a non-zero status, which fails the script; the
# input that caused it is kept in the scratch folder (named in the output).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build/fuzz}")
seconds=${2:-30}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reefwick-fuzz-XXXXXX")

# Undefined behaviour must stop the run as a crash would, not only be told.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

status=0
for name in tank_file quick_pick log_csv log_store settings_text; do
    target="$build/fuzz/fuzz_$name"
    corpus="$scratch/$name"
    # A log is an SQLite file of whole pages; the text readers need less.
    max_len=4096
    [ "$name" = log_store ] && max_len=16384
    mkdir -p "$corpus"
    cp "$here/corpus/$name/"* "$corpus/"
    echo "== fuzz_$name for ${seconds} s"
    if ! (cd "$scratch" && "$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
            -print_final_stats=1 "$corpus"); then
        echo "fuzz_$name failed; its inputs are in $scratch" >&2
        status=1
    fi
done

[ "$status" -eq 0 ] && rm -rf "$scratch"
exit "$status"
