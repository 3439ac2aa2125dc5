#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for a while and prints one line of figures per target.
# Fails when a target finds anything: a crash, a sanitizer report or a disagreement.
#
#   fuzz/run_fuzzers.sh [--seconds N] [--parallel] [--fresh] [--keep] BUILD_DIR
#
# The seed corpus in fuzz/corpus/ is only read. New entries go to BUILD_DIR/fuzz-runs/ongoing/,
# which later runs go on from; --fresh starts instead from a new copy of the seeds, in
# BUILD_DIR/fuzz-runs/fresh/, and --keep merges what the run found that adds coverage back into
# fuzz/corpus/. Each folder also holds the logs and the artifacts (the inputs of any finding).
set -eu

seconds=300
parallel=0
fresh=0
keep=0
while [ $# -gt 1 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel=1; shift ;;
    --fresh) fresh=1; shift ;;
    --keep) keep=1; shift ;;
    *) echo "error: unknown option $1" >&2; exit 2 ;;
    esac
done
[ $# -eq 1 ] || { echo "usage: $0 [--seconds N] [--parallel] [--fresh] [--keep] BUILD_DIR" >&2; exit 2; }
case "$seconds" in
'' | *[!0-9]*) echo "error: --seconds takes a whole number, not '$seconds'" >&2; exit 2 ;;
esac

source_dir=$(cd "$(dirname "$0")" && pwd)
build=$1
# Apart, so that a make test during a long make fuzz leaves the long run's logs alone.
work="$build/fuzz-runs/ongoing"
[ "$fresh" -eq 0 ] || work="$build/fuzz-runs/fresh"
targets="parse format calculate"
corpora="$work/corpus"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target: its corpus, its log, its artifacts (the inputs of a finding) under $work. Every
# step fails the target by itself: set -e is void in a function called as "run_target || ...",
# and a copy of the seeds that failed unseen would leave the fuzzer an empty corpus.
run_target() {
    target=$1
    binary="$build/fuzz/ellittico_fuzz_$target"
    seeds="$source_dir/corpus/$target"
    corpus="$corpora/$target"
    log="$work/$target.log"
    # First, so that a failure below leaves no earlier run's log to pass for this one's; and a new
    # file, so that a run still writing to the old one cannot mix into it.
    rm -f "$log" || return 1
    [ -x "$binary" ] || { echo "error: $binary is not built" >&2; return 1; }
    if [ "$fresh" -eq 1 ]; then
        rm -rf "$corpus" || return 1
        mkdir -p "$corpus" || return 1
        cp "$seeds"/* "$corpus"/ || return 1
        set -- "$corpus"
    else
        mkdir -p "$corpus" || return 1
        set -- "$corpus" "$seeds" # libFuzzer writes new entries to the first folder only
    fi
    mkdir -p "$work/artifacts" || return 1
    case "$target" in
    format) options="-max_len=64" ;; # eight doubles; more add time, not coverage
    *) options="-dict=$source_dir/fuzz.dict" ;;
    esac
    touch "$work/$target.started" || return 1 # to tell this run's findings from earlier ones
    # shellcheck disable=SC2086
    "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/$target-" $options "$@" >"$log" 2>&1
}

# The figures of a finished run from its log: executions, edges, features, corpus.
report() {
    target=$1
    status=$2
    log="$work/$target.log"
    if [ ! -f "$log" ]; then
        echo "fuzz $target: FAILED (exit $status) before the fuzzer ran" >&2
        return 1
    fi
    executions=$(LC_ALL=C sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    done_line=$(grep -a -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
    cov=$(printf '%s\n' "$done_line" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
    ft=$(printf '%s\n' "$done_line" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
    corp=$(printf '%s\n' "$done_line" | sed -n 's/.* corp: \([0-9]*\)\/\([0-9]*[a-zA-Z]*\).*/\1 entries, \2/p')
    if [ "$status" -eq 0 ] && [ -n "$done_line" ]; then
        echo "fuzz $target: ${executions:-?} executions in ${seconds} s, cov: ${cov:-?} edges, ft: ${ft:-?} features, corpus ${corp:-?}; nothing found"
        return 0
    fi
    echo "fuzz $target: FAILED (exit $status) after ${executions:-?} executions; the end of $log:" >&2
    tail -n 40 "$log" | tr -d '\000' >&2
    find "$work/artifacts" -name "$target-*" -newer "$work/$target.started" | while read -r artifact; do
        echo "fuzz $target: the input is $artifact; $build/fuzz/ellittico_fuzz_$target $artifact repeats it" >&2
    done
    return 1
}

failed=0
if [ "$parallel" -eq 1 ]; then
    pids=""
    for target in $targets; do
        run_target "$target" &
        pids="$pids $!"
    done
    # shellcheck disable=SC2086 # one word a process
    set -- $pids
    for target in $targets; do
        status=0
        wait "$1" || status=$?
        shift
        report "$target" "$status" || failed=1
    done
else
    for target in $targets; do
        status=0
        run_target "$target" || status=$?
        report "$target" "$status" || failed=1
    done
fi

if [ "$keep" -eq 1 ] && [ "$failed" -eq 0 ]; then
    for target in $targets; do
        before=$(find "$source_dir/corpus/$target" -type f | wc -l)
        "$build/fuzz/ellittico_fuzz_$target" -merge=1 "$source_dir/corpus/$target" \
            "$corpora/$target" >"$work/$target-merge.log" 2>&1 ||
            { echo "fuzz $target: the merge failed; see $work/$target-merge.log" >&2; failed=1; }
        after=$(find "$source_dir/corpus/$target" -type f | wc -l)
        echo "fuzz $target: $((after - before)) new entries kept in fuzz/corpus/$target"
    done
fi
exit "$failed"
