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
from_file=$("$Z" staff --input "$FORECAST" --sl 80/20 --patience 180 --format csv)
# shellcheck disable=SC2002 # a pipe, not a file, on standard input
from_pipe=$(cat "$FORECAST" | "$Z" staff --input - --sl 80/20 --patience 180 --format csv)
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

[ "$failures" -eq 0 ] && echo "staff: all passed"
exit $((failures > 0))
