#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz) and runs each given target
# for a number of CPU-minutes, at the lowest priority, one process at a time.
#
#   fuzz/run_fuzzers.sh TARGET... --cpu-minutes N
#   e.g. fuzz/run_fuzzers.sh fuzz_dialect fuzz_settings --cpu-minutes 10
#
# A run starts from the target's seed corpus (fuzz/corpus/<name>) and the inputs earlier runs
# found (build-fuzz/fuzz-work/<name>). libFuzzer's own clock is wall time, so a target is run
# in slices until the CPU time its processes used, measured by the shell, reaches N minutes.
# An input that crashes a target is kept in build-fuzz/fuzz-findings/<name>/ and ends that
# target's run. The figures of every target are printed at the end; the exit status is 1
# when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
cpu_minutes=""
while [ $# -gt 0 ]; do
    case "$1" in
    --cpu-minutes)
        cpu_minutes="${2:?--cpu-minutes needs a number}"
        shift 2
        ;;
    -*)
        echo "unknown option $1" >&2
        exit 2
        ;;
    *)
        targets+=("$1")
        shift
        ;;
    esac
done
if [ "${#targets[@]}" -eq 0 ] || [ -z "$cpu_minutes" ]; then
    echo "usage: $0 TARGET... --cpu-minutes N" >&2
    exit 2
fi

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ CC=clang cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINETALLY_FUZZ=ON "${launcher[@]}" \
    >/dev/null
nice -n 19 cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}"

budget_ms=$((cpu_minutes * 60 * 1000))
summary=()
status=0
for target in "${targets[@]}"; do
    name="${target#fuzz_}"
    work="$build/fuzz-work/$name"
    findings="$build/fuzz-findings/$name"
    log="$work/log"
    mkdir -p "$work/corpus" "$findings"
    : >"$log"
    used_ms=0
    executions=0
    slices=0
    found=0
    last=""
    while [ "$used_ms" -lt "$budget_ms" ]; do
        remaining_s=$(((budget_ms - used_ms + 999) / 1000))
        slices=$((slices + 1))
        TIMEFORMAT='%3U %3S'
        set +e
        { time nice -n 19 "$build/fuzz/$target" -max_total_time="$remaining_s" -max_len=8192 -timeout=30 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
            "$work/corpus" "fuzz/corpus/$name" 2>>"$log"; } 2>"$work/time"
        rc=$?
        set -e
        read -r user sys <"$work/time"
        used_ms=$((used_ms + 10#${user/./} + 10#${sys/./}))
        runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
        executions=$((executions + runs))
        last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
        if [ "$rc" -ne 0 ]; then
            found=$(find "$findings" -type f | wc -l)
            status=1
            echo "$target: stopped with status $rc; see $log and $findings" >&2
            break
        fi
    done
    cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
    ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
    corpus=$(find "$work/corpus" -type f | wc -l)
    summary+=("$(printf '%s: %d executions in %d.%02d CPU-minutes (%d slices), coverage %s edges, %s features, corpus %d, findings %d' \
        "$target" "$executions" $((used_ms / 60000)) $(((used_ms % 60000) * 100 / 60000)) "$slices" "$cov" "$ft" \
        "$corpus" "$found")")
done
printf '%s\n' "${summary[@]}"
exit "$status"
