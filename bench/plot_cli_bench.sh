#!/usr/bin/env bash
# Times charts from the command line as whole processes: the capacity chart
# of 1..5000 circuits at three grades of service (the aim: under 50 ms a run
# on a release build; sampled adaptively it costs about 1500 inverses, not
# the 15,000 of every whole count), and the same chart over 1..2,000,000
# circuits, which must stay as quick and as small. Not a test: run it by hand
# or through `make bench`; BENCH_QUICK=1 makes it 5 runs after one warm-up.
#
#   bench/plot_cli_bench.sh [PATH/TO/zephrolantimax]   (default build/release/zephrolantimax)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/zephrolantimax}
if [ ! -x "$program" ]; then
  echo "plot_cli_bench: no program at $program (build it first: make build)" >&2
  exit 2
fi
runs=100
warmups=5
if [ -n "${BENCH_QUICK:-}" ]; then
  runs=5
  warmups=1
fi

charts=(
  "plot capacity erlang-b --gos 0.001,0.01,0.05 --circuits 1:5000 -o /dev/null"
  "plot capacity erlang-b --gos 0.001,0.01,0.05 --circuits 1:2000000 -o /dev/null"
)

# The charts are what they should be: SVG of a reasonable size.
for chart in "${charts[@]}"; do
  read -r -a args <<<"${chart% -o /dev/null}"
  bytes=$("$program" "${args[@]}" | wc -c)
  if [ "$bytes" -lt 5000 ] || [ "$bytes" -gt 200000 ]; then
    echo "plot_cli_bench: $chart wrote $bytes bytes" >&2
    exit 1
  fi
  echo "$chart: $bytes bytes of SVG"
done

if command -v hyperfine >/dev/null; then
  commands=()
  for chart in "${charts[@]}"; do commands+=("$program $chart"); done
  hyperfine --shell=none --warmup "$warmups" --runs "$runs" "${commands[@]}"
  exit 0
fi

# Without hyperfine: the mean and the best of the runs after the warm-ups.
for chart in "${charts[@]}"; do
  read -r -a args <<<"$chart"
  for _ in $(seq "$warmups"); do "$program" "${args[@]}"; done
  total=0
  best=
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" "${args[@]}"
    took=$(($(date +%s%N) - start))
    total=$((total + took))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v total="$total" -v runs="$runs" -v best="$best" -v name="$chart" \
    'BEGIN { printf "%s\n  mean %.1f ms, best %.1f ms over %d runs\n", name, total / runs / 1e6, best / 1e6, runs }'
done
