#!/usr/bin/env bash
# Times the command line as a whole process, on one core:
#   1. a sweep of 1400 Erlang B cases (0.5 to 700 Erlangs in steps of 0.5 at
#      a grade of service of 0.01) written as csv; the aim is under 30 ms a
#      run on a release build, on the engine and with --classic;
#   2. a million sizings on the engine (0.001 to 1000 Erlangs in steps of
#      0.001) written as csv; the aim is under 3 s, with the peak resident
#      memory of the process (GNU time) to show the output streams;
#   3. what a streamed case costs beyond the engine, in csv, json and text:
#      the best whole-process time of those million sizings, less a million
#      times the engine's own time for such a sizing (engine_bench's
#      BenchEngineErlangBSizeCases, run here on the same machine), divided by a
#      million; the aim is at most 0.5 us.
# Not a test: run it by hand or through `make bench`; BENCH_QUICK=1 makes it
# a few runs, only to show it still works.
#
#   bench/cli_bench.sh [PATH/TO/zephrolantimax]   (default build/release/zephrolantimax)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/release/zephrolantimax}
if [ ! -x "$program" ]; then
  echo "cli_bench: no program at $program (build it first: make build)" >&2
  exit 2
fi
runs=100
warmups=5
million_runs=5
if [ -n "${BENCH_QUICK:-}" ]; then
  runs=5
  warmups=1
  million_runs=1
fi
# One core, as the aims are stated; taskset is in util-linux, always there.
pin=(taskset -c 0)

sweep=(size erlang-b --erlangs 0.5:700:0.5 --gos 0.01 --format csv)
million=(size erlang-b --erlangs 0.001:1000:0.001 --gos 0.01 --format csv)

rows() { "$program" "$@" | wc -l; }
if [ "$(rows "${sweep[@]}")" -ne 1401 ] || [ "$(rows "${sweep[@]}" --classic)" -ne 1401 ]; then
  echo "cli_bench: expected a header and 1400 rows" >&2
  exit 1
fi

# Mean and best of the runs after the warm-ups, with hyperfine or by hand.
time_runs() {
  local label=$1 count=$2 warm=$3
  shift 3
  if command -v hyperfine >/dev/null; then
    hyperfine --shell=none --warmup "$warm" --runs "$count" --command-name "$label" \
      "${pin[*]} $program $*"
    return
  fi
  for _ in $(seq "$warm"); do "${pin[@]}" "$program" "$@" >/dev/null; done
  local total=0 best= took start
  for _ in $(seq "$count"); do
    start=$(date +%s%N)
    "${pin[@]}" "$program" "$@" >/dev/null
    took=$(($(date +%s%N) - start))
    total=$((total + took))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v label="$label" -v total="$total" -v runs="$count" -v best="$best" \
    'BEGIN { printf "%s\n  mean %.1f ms, best %.1f ms over %d runs\n", label, total / runs / 1e6, best / 1e6, runs }'
}

time_runs "size erlang-b, 1400 cases, csv" "$runs" "$warmups" "${sweep[@]}"
time_runs "size erlang-b --classic, 1400 cases, csv" "$runs" "$warmups" "${sweep[@]}" --classic
time_runs "size erlang-b, 1000000 cases, csv" "$million_runs" 1 "${million[@]}"

# The peak resident memory of a million sizings: GNU time's report.
if [ -x /usr/bin/time ]; then
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if [ "$(/usr/bin/time -v -o "$report" "${pin[@]}" "$program" "${million[@]}" | wc -l)" -ne 1000001 ]; then
    echo "cli_bench: expected a header and a million rows" >&2
    exit 1
  fi
  awk -F': ' '/Elapsed \(wall clock\)/ { wall = $2 } /Maximum resident set size/ { rss = $2 }
    END { printf "size erlang-b, 1000000 cases, csv (GNU time)\n  wall %s, peak RSS %.1f MB\n", wall, rss / 1024 }' "$report"
fi

# What a case costs beyond the engine, for each form.
engine_bench=$(dirname "$program")/bench/engine_bench
if [ -x "$engine_bench" ]; then
  engine_ms=$("${pin[@]}" "$engine_bench" --benchmark_filter='^BenchEngineErlangBSizeCases$' \
    --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /SizeCases/ { print $3 }')
  echo "engine, 1000000 sizings of size erlang-b: $engine_ms ms"
  for form in csv json text; do
    best=
    for _ in $(seq "$million_runs"); do
      start=$(date +%s%N)
      "${pin[@]}" "$program" "${million[@]/csv/$form}" >/dev/null
      took=$(($(date +%s%N) - start))
      if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    awk -v form="$form" -v best="$best" -v engine="$engine_ms" 'BEGIN {
      printf "size erlang-b, 1000000 cases, %s: best %.0f ms, %.3f us a case beyond the engine (aim 0.5)\n",
        form, best / 1e6, (best / 1e6 - engine) / 1e3 }'
  done
else
  echo "cli_bench: no $engine_bench; the cost beyond the engine is not measured" >&2
fi
