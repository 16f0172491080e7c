#!/bin/sh
# Builds one libFuzzer target with clang from the translation units it needs and runs it for a
# bounded time over its committed seeds (tests/fuzz/corpus/NAME). Fails on a crash, leak,
# timeout or out-of-memory input, leaving it as OUT_DIR/crash-* (or leak-*, timeout-*, oom-*).
# Usage: run_fuzzer.sh SOURCE_DIR OUT_DIR NAME SECONDS "UNITS" ["LIBRARIES"]
set -eu

source_dir=$1
out_dir=$2
name=$3
seconds=$4
units=$5
libraries=${6:-}
cxx=${FUZZ_CXX:-clang++}

# -fno-sanitize=function: clang 14 cannot compile coroutines with that check and coverage together.
# The linker drops what the fuzzer never calls and with it its references to the rest of the
# program. ASan's table of instrumented globals would keep every function alive, so globals go
# unchecked; heap and stack accesses are still checked.
flags="-std=c++20 -gline-tables-only -O1 -I$source_dir -fsanitize=fuzzer,address,undefined -fno-sanitize=function
-fno-sanitize-recover=all -fno-omit-frame-pointer -mllvm -asan-globals=0 -ffunction-sections -fdata-sections"

mkdir -p "$out_dir/objects" "$out_dir/corpus"
rm -f "$out_dir"/crash-* "$out_dir"/leak-* "$out_dir"/timeout-* "$out_dir"/oom-*

# A few units at a time: CTest runs the fuzzers side by side, and each compile takes a few
# hundred megabytes. The compiler cache makes a second run cheap.
jobs=${FUZZ_JOBS:-3}
cache=$(command -v ccache || true)
pids=""
objects=""
for unit in $units; do
    object="$out_dir/objects/$(echo "$unit" | tr / _).o"
    objects="$objects $object"
    # shellcheck disable=SC2086
    $cache $cxx $flags -c "$source_dir/$unit" -o "$object" &
    pids="$pids $!"
    # shellcheck disable=SC2086
    set -- $pids
    if [ $# -ge "$jobs" ]; then
        wait "$1"
        shift
        pids="$*"
    fi
done
for pid in $pids; do
    wait "$pid"
done
# shellcheck disable=SC2086
$cxx -fsanitize=fuzzer,address,undefined -Wl,--gc-sections -Wl,-z,start-stop-gc $objects $libraries -o "$out_dir/$name"

# A scratch folder for targets that write files, on a memory file system when there is one (a
# file synced to disk costs milliseconds there, nothing here), removed when the run ends.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
FUZZ_SCRATCH_DIR=$(mktemp -d "$scratch_base/${name}_fuzzer.XXXXXX")
export FUZZ_SCRATCH_DIR
trap 'rm -rf "$FUZZ_SCRATCH_DIR"' EXIT

# New inputs go to the build folder's corpus; the committed seeds are only read.
UBSAN_OPTIONS=print_stacktrace=1 "$out_dir/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out_dir/" -print_final_stats=1 "$out_dir/corpus" "$source_dir/tests/fuzz/corpus/$name"
