#!/usr/bin/env bash
# Fuzzes every reader of outside bytes for a bounded time: builds the libFuzzer targets (the fuzz preset,
# clang), writes their seed corpora from the game's own files (the release-tests build's asset tree and the
# stores of a headless first launch), then runs all targets side by side, SECONDS each (default 20).
# A crash, hang or huge allocation fails the run; its input is kept in build/fuzz/artifacts and shown here.
# Inputs that found faults before live in tests/fuzz/regressions/<target> and run first in every run.
#
#   scripts/fuzz.sh [SECONDS]        (scripts/test.sh runs it after the tests; build release-tests first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-20}
assets=$root/build/release-tests/assets
game=$root/build/release-tests/harrowfell
if [[ ! -x "$game" || ! -d "$assets" ]]; then
    echo "fuzz: build the release-tests preset first (scripts/test.sh does)" >&2
    exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
bin=$root/build/fuzz/tests/fuzz
artifacts=$root/build/fuzz/artifacts
rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stores of a real first launch seed the store readers.
"$game" --headless --frames 900 --data-dir "$work/data" --input scripts/headless-tour.txt >/dev/null 2>&1 || true
"$bin/fuzz_seeds" "$root" "$assets" "$work/data" "$work/corpus"

targets=(plist stores tmx mission language input_script sound_bank ogg game_services images sprite_sheet)
for t in "${targets[@]}"; do
    mkdir -p "$work/corpus/$t"
    # Inputs that once found a fault run first, every time (new inputs go to the first directory only).
    regressions=()
    [[ -d "tests/fuzz/regressions/$t" ]] && regressions=("$root/tests/fuzz/regressions/$t")
    (
        rc=0
        HF_ASSETS=$assets LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
            "$work/corpus/$t" "${regressions[@]}" >"$work/$t.log" 2>&1 || rc=$?
        echo "$rc" >"$work/$t.rc"
    ) &
done
wait

failed=0
for t in "${targets[@]}"; do
    rc=$(cat "$work/$t.rc")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$work/$t.log" | tail -1 | cut -d' ' -f2)
    corpus=$(grep -o 'corp: [0-9]*' "$work/$t.log" | tail -1 | cut -d' ' -f2)
    if [[ "$rc" == 0 ]]; then
        printf 'fuzz %-14s %9s runs, %5s edges, %4s inputs: clean\n' "$t" "${runs:-?}" "${cov:-?}" "${corpus:-?}"
    else
        failed=$((failed + 1))
        printf 'fuzz %-14s FAILED (exit %s) after %s runs\n' "$t" "$rc" "${runs:-?}"
        grep -E 'ERROR|fuzz check failed|SUMMARY|#[0-9]+ 0x' "$work/$t.log" | head -25 || true
        for a in "$artifacts/$t"-*; do
            [[ -e "$a" ]] || continue
            echo "input kept as $a; its bytes in base64:"
            base64 -w 120 "$a" | head -40
        done
    fi
done
if ((failed)); then
    echo "fuzz: $failed of ${#targets[@]} targets found a fault"
    exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran ${seconds} s each without a fault"
