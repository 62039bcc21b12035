#!/usr/bin/env bash
# The long runs that are too slow for every test: each fuzzer for ten minutes, then a thousand kills during saves.
#   tests/fuzz/nightly.sh [BUILD-FOLDER] [SECONDS]
# Each fuzzer keeps what it finds in BUILD-FOLDER/fuzz/NAME, and ends with a line of its executions and coverage.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
build=$(readlink -f "${1:-$root/build/release}")
seconds=${2:-600}
fuzzers=(save cipher picture catalogue level)

cmake --build "$build" --target "${fuzzers[@]/%/_fuzz}" flow_tests
run_one() {
    local name=$1 seeds=$2/tests/fuzz/seeds/$1
    [ "$name" = save ] && seeds=$2/tests/fuzz/corpus
    mkdir -p "$3/fuzz/$name"
    "$3/${name}_fuzz" -max_total_time="$4" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$3/fuzz/$name-" "$3/fuzz/$name" "$seeds" >"$3/fuzz/$name.log" 2>&1
    local status=$?
    echo "$name: $(grep -E '^#[0-9]+.*DONE' "$3/fuzz/$name.log" | tail -1)" \
        "$(grep -E 'stat::number_of_executed_units' "$3/fuzz/$name.log")" \
        "$([ $status = 0 ] && echo clean || echo "FAILED, see $3/fuzz/$name.log")"
    return $status
}
export -f run_one
# Two at a time, so that the machine stays usable.
printf '%s\n' "${fuzzers[@]}" | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$root" "$build" "$seconds"
TALVIK_KILL_ROUNDS=1000 "$build/flow_tests" --gtest_filter='save_survival.killed_while*'
