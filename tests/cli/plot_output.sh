#!/usr/bin/env bash
# The plot command's output with the real binary and no terminal: a write
# that fails (a full disk, a closed standard output) is one message and
# status 1, whether the chart goes to standard output or to -o FILE; and
# requests at the edges of the engine's range draw small charts at once, or
# are refused, never a huge file or a hang.
#
#   bash tests/cli/plot_output.sh PATH/TO/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
export Z
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-plot.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

failed=0
# check NAME STATUS STDERR COMMAND: COMMAND (in bash, within 20 s) exits with
# STATUS and its standard error's first line holds STDERR ("" for none).
check() {
  local name=$1 want=$2 err=$3 command=$4 got
  timeout 20 bash -c "$command" 2>err
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAILED: $name: status $got, expected $want"
  elif [ -z "$err" ] && [ -s err ]; then
    echo "FAILED: $name: standard error is not empty: $(head -n 1 err)"
  elif [ -n "$err" ] && ! head -n 1 err | grep -qF -- "$err"; then
    echo "FAILED: $name: standard error does not say: $err ($(head -n 1 err))"
  else
    echo "ok: $name"
    return
  fi
  failed=$((failed + 1))
}

chart='"$Z" plot capacity erlang-b --gos 0.001,0.01,0.05 --circuits 1:5000'
full='zephrolantimax: write error: No space left on device'
check stdout-full 1 "$full" "$chart >/dev/full"
check file-full 1 'zephrolantimax: write error: -o /dev/full: No space left on device' "$chart -o /dev/full"
check dash-full 1 "$full" "$chart -o - >/dev/full"
check csv-full 1 "$full" "$chart --format csv >/dev/full"
check stdout-closed 1 'zephrolantimax: write error: Bad file descriptor' "$chart >&-"
check file-unwritable 1 'zephrolantimax: write error: -o /nonexistent/chart.svg: No such file' \
  "$chart -o /nonexistent/chart.svg"
check usage-error-closed-stdout 2 '--circuits 9:1 runs backwards' \
  '"$Z" plot capacity erlang-b --gos 0.01 --circuits 9:1 >&-'

# At the edges: quick, and at most a few hundred kilobytes.
small='[ "$(wc -c <out)" -lt 300000 ] && [ "$(wc -c <out)" -gt 1000 ]'
edges=(
  "blocking erlang-b --erlangs 1e9 --circuits 0:1e9 --gos 1e-29,0.5"
  "blocking poisson --erlangs 0:1e9 --circuits 1,1e9 --gos 0.01"
  "blocking extended-erlang-b --retry-percent 99.99 --erlangs 0.001,1e6 --circuits 0:2e6"
  "capacity erlang-b --gos 1e-300,0.999 --circuits 0:1e9"
  "capacity erlang-c --t 0,10 --target 0.01 --circuits 1:2e6 --per-circuit"
  "capacity engset --sources 1000000 --gos 0.01 --circuits 1:2e6"
  "service-level --calls 1e7 --aht 240 --sl 80/20 --agents 0:2e6 --patience 60"
)
for edge in "${edges[@]}"; do
  check "edge: $edge" 0 "" "\"\$Z\" plot $edge >out && $small"
done
# A log axis spans at most 30 decades: a GoS that would stretch the blocking
# axis further is refused by name.
check "edge: a GoS beyond the blocking axis" 2 "--gos 1e-300 would stretch the blocking axis" \
  '"$Z" plot blocking erlang-b --erlangs 1e9 --circuits 0:1e9 --gos 1e-300,0.5'
check "edge: beyond the engine's circuits" 2 "--circuits 1:1e+300 reaches beyond 1e9" \
  '"$Z" plot blocking erlang-b --erlangs 10 --circuits 1:1e300'

[ "$failed" = 0 ] || { echo "$failed check(s) failed" >&2; exit 1; }
