#!/usr/bin/env bash
# The staff command with the real binary and no terminal: the example
# forecasts from their files and through a pipe on standard input, a sweep of
# a hundred million cases that starts at once and stops quietly when its
# reader goes, and the exit statuses of a refused option and a refused row.
#
#   bash tests/cli/staff.sh PATH/TO/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
[ -x "$Z" ] || { echo "not an executable: $Z" >&2; exit 1; }
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FORECAST="$ROOT/examples/forecast.csv"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-staff.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A day of 48 half-hours: a header, a row each and the day's total.
text=$("$Z" staff --input "$FORECAST" --sl 80/20 --shrinkage-percent 30)
[ "$(printf '%s\n' "$text" | wc -l)" -eq 50 ] || fail "forecast: not 50 lines"
case "$(printf '%s\n' "$text" | tail -n 1)" in
  "total of 48 intervals: 7143 calls, "*) ;;
  *) fail "forecast: no total line: $(printf '%s\n' "$text" | tail -n 1)" ;;
esac
small=$("$Z" staff --input "$ROOT/examples/forecast-small.csv")
[ "$(printf '%s\n' "$small" | wc -l)" -eq 6 ] || fail "small forecast: not 6 lines"

# The same answers through a pipe.
from_file=$("$Z" staff --input "$FORECAST" --sl 80/20 --patience 180 --format csv 2>/dev/null)
# shellcheck disable=SC2002 # a pipe, not a file, on standard input
from_pipe=$(cat "$FORECAST" | "$Z" staff --input - --sl 80/20 --patience 180 --format csv 2>/dev/null)
[ "$from_file" = "$from_pipe" ] || fail "standard input: not the file's answers"
[ "$(printf '%s\n' "$from_pipe" | wc -l)" -eq 49 ] || fail "standard input: not 49 csv lines"

# A hundred million cases stream: the first rows come at once, and a reader
# that goes away ends the run quietly (SIGPIPE: 141).
start=$(date +%s)
timeout 20 "$Z" staff --erlangs 1:100000000 --aht 240 --sl 80/20 --format csv 2>"$WORK/err" |
  head -n 3 >"$WORK/first"
status=${PIPESTATUS[0]}
took=$(($(date +%s) - start))
[ "$(wc -l <"$WORK/first")" -eq 3 ] || fail "sweep: not 3 lines"
[ "$status" -eq 141 ] || fail "sweep: status $status after its reader went (expected 141)"
[ -s "$WORK/err" ] && fail "sweep: a message after its reader went: $(cat "$WORK/err")"
[ "$took" -le 10 ] || fail "sweep: $took s to stop"

# A service level without its seconds is a usage error; a refused row is an
# error on that row, the others answered.
"$Z" staff --calls 300 --aht 240 --sl 80 >/dev/null 2>&1
[ $? -eq 2 ] || fail "--sl 80: not status 2"
rows=$(printf 'start,calls,aht\n09:00,300,240\n09:30,300\n' | "$Z" staff --input - --sl 80/20 --format csv)
status=$?
[ "$status" -eq 1 ] || fail "refused row: status $status, not 1"
printf '%s\n' "$rows" | grep -q '^09:30,300,,.*line 3: aht is needed$' || fail "refused row: no error row"

# Sizings that need absurd counts end at once: refused beyond the bound of
# agents, or found by bracketing, never by walking one agent at a time.
for args in "--erlangs 1e9 --aht 240 --max-occupancy-percent 2" \
  "--erlangs 1e8 --aht 240 --max-occupancy-percent 1" \
  "--erlangs 1e7 --aht 1e300 --asa 1e-300" \
  "--erlangs 1e9 --aht 240 --sl 80/20 --asa 1e-9"; do
  # shellcheck disable=SC2086 # the words of each case
  timeout 10 "$Z" staff $args >/dev/null 2>&1
  status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || fail "staff $args: status $status"
done
# shellcheck disable=SC2086
timeout 10 "$Z" plot service-level --erlangs 1e9 --aht 240 --sl 80/20 --agents 1:10 \
  --max-occupancy-percent 2 -o "$WORK/chart.svg" 2>/dev/null
[ $? -eq 2 ] || fail "plot service-level beyond the bound of agents: not refused at once"

# A day of quarter hours without an interval column is a 24-hour day.
{
  echo "start,calls,aht"
  for i in $(seq 0 95); do printf '%02d:%02d,%d,240\n' $((i / 4)) $((i % 4 * 15)) $((i == 40 ? 178 : 50)); done
} >"$WORK/quarters.csv"
quarters=$("$Z" staff --input "$WORK/quarters.csv" --sl 80/20)
printf '%s\n' "$quarters" | grep -q '^10:00 .* 47.4667 *54 ' || fail "quarter hours: 10:00 not 54 agents"
case "$(printf '%s\n' "$quarters" | tail -n 1)" in
  "total of 96 intervals: 4928 calls, "*) ;;
  *) fail "quarter hours: $(printf '%s\n' "$quarters" | tail -n 1)" ;;
esac

[ "$failures" -eq 0 ] && echo "staff: all passed"
exit $((failures > 0))
