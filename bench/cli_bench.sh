#!/usr/bin/env bash
# Times a sweep from the command line as a whole process: 1400 Erlang B cases
# (0.5 to 700 Erlangs in steps of 0.5 at a grade of service of 0.01) written
# as csv. The aim is under 30 ms a run on a release build. Not a test: run it
# by hand or through `make bench`; BENCH_QUICK=1 makes it 5 runs after one
# warm-up, only to show it still works.
#
#   bench/cli_bench.sh [PATH/TO/zephrolantimax]   (default build/release/zephrolantimax)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/zephrolantimax}
if [ ! -x "$program" ]; then
  echo "cli_bench: no program at $program (build it first: make build)" >&2
  exit 2
fi
args=(size erlang-b --erlangs 0.5:700:0.5 --gos 0.01 --format csv)
runs=100
warmups=5
if [ -n "${BENCH_QUICK:-}" ]; then
  runs=5
  warmups=1
fi

rows=$("$program" "${args[@]}" | wc -l)
if [ "$rows" -ne 1401 ]; then
  echo "cli_bench: expected a header and 1400 rows, got $rows lines" >&2
  exit 1
fi

if command -v hyperfine >/dev/null; then
  hyperfine --shell=none --warmup "$warmups" --runs "$runs" "$program ${args[*]}"
  exit 0
fi

# Without hyperfine: the mean and the best of the runs after the warm-ups.
for _ in $(seq "$warmups"); do "$program" "${args[@]}" >/dev/null; done
total=0
best=
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" "${args[@]}" >/dev/null
  took=$(($(date +%s%N) - start))
  total=$((total + took))
  if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
done
awk -v total="$total" -v runs="$runs" -v best="$best" \
  'BEGIN { printf "%s\n  mean %.1f ms, best %.1f ms over %d runs\n", "size erlang-b, 1400 cases, csv", total / runs / 1e6, best / 1e6, runs }'
