#!/usr/bin/env bash
# A short fixed-time run of every fuzz target: builds the fuzz preset (clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs each
# fuzzer for FUZZ_SECONDS (default 20) from its kept corpus. A crash, a broken
# property, a leak or a run over the time limit fails the script; the input
# that did it is left in build/fuzz/findings/<target>/. New inputs the run
# finds go to build/fuzz/findings too; the kept corpus in fuzz/corpus/ is never
# written (merge by hand: <target>_fuzz -merge=1 fuzz/corpus/<target> DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Every fuzzer the build made, so a new target is never left out.
targets=()
for fuzzer in build/fuzz/fuzz/*_fuzz; do
  name="${fuzzer##*/}"
  targets+=("${name%_fuzz}")
done

status=0
for target in "${targets[@]}"; do
  findings="build/fuzz/findings/$target"
  rm -rf "$findings"
  mkdir -p "$findings/new"
  log="$findings/log.txt"
  # -timeout: a key stream that never ends means a screen loops without
  # reading keys; any single input taking this long is reported.
  if build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=1024 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$findings/new" "fuzz/corpus/$target" >"$log" 2>&1; then
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz $target: ok, ${rate:-?} runs/s for ${seconds}s"
  else
    echo "fuzz $target: FAILED (see $log)" >&2
    grep -E -A3 'fuzz property broken|ERROR: (libFuzzer|AddressSanitizer)|runtime error' "$log" | head -20 >&2 || true
    status=1
  fi
done
exit "$status"
