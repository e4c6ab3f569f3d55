#!/usr/bin/env bash
# Times a day's forecast through the staff command as a whole process: the 48
# half-hours of examples/forecast.csv sized for 80 % within 20 s with 30 %
# shrinkage, once under Erlang C and once under Erlang A (callers of 180 s
# mean patience), written as text with the day's total. The aim is under 5 ms
# a run on a release build. Not a test: run it by hand or through
# `make bench`; BENCH_QUICK=1 makes it 5 runs after one warm-up, only to show
# it still works.
#
#   bench/staff_bench.sh [PATH/TO/zephrolantimax]   (default build/release/zephrolantimax)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/zephrolantimax}
if [ ! -x "$program" ]; then
  echo "staff_bench: no program at $program (build it first: make build)" >&2
  exit 2
fi
erlang_c=(staff --input examples/forecast.csv --sl 80/20 --shrinkage-percent 30)
erlang_a=("${erlang_c[@]}" --patience 180)
runs=200
warmups=10
if [ -n "${BENCH_QUICK:-}" ]; then
  runs=5
  warmups=1
fi

for args in "${erlang_c[*]}" "${erlang_a[*]}"; do
  # shellcheck disable=SC2086 # the arguments have no blanks of their own
  lines=$("$program" $args | wc -l)
  if [ "$lines" -ne 50 ]; then
    echo "staff_bench: expected a header, 48 intervals and a total, got $lines lines" >&2
    exit 1
  fi
done

if command -v hyperfine >/dev/null; then
  hyperfine --shell=none --warmup "$warmups" --runs "$runs" \
    "$program ${erlang_c[*]}" "$program ${erlang_a[*]}"
  exit 0
fi

# Without hyperfine: the mean and the best of the runs after the warm-ups.
for args in "${erlang_c[*]}" "${erlang_a[*]}"; do
  # shellcheck disable=SC2086
  for _ in $(seq "$warmups"); do "$program" $args >/dev/null; done
  total=0
  best=
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    "$program" $args >/dev/null
    took=$(($(date +%s%N) - start))
    total=$((total + took))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v what="$args" -v total="$total" -v runs="$runs" -v best="$best" \
    'BEGIN { printf "%s\n  mean %.2f ms, best %.2f ms over %d runs\n", what, total / runs / 1e6, best / 1e6, runs }'
done
