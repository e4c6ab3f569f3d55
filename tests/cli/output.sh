#!/usr/bin/env bash
# The commands' output under hostile conditions, with the real binary and no
# terminal: every write is checked (a full disk, a closed or read-only
# standard output, a file size limit), a reader that goes away stops the run
# at once and quietly (SIGPIPE, or status 1 when SIGPIPE is ignored), a
# request of any size streams in a few megabytes, an input file that is no
# csv is refused, and text from outside is shown escaped.
#
#   bash tests/cli/output.sh PATH/TO/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
[ -x "$Z" ] || { echo "not an executable: $Z" >&2; exit 1; }
export Z

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-cli.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export WORK

# A sanitizer build reserves terabytes of address space: the memory bounds
# are for plain builds only.
SANITIZED=0
if ldd "$Z" 2>/dev/null | grep -qE 'libasan|libubsan'; then SANITIZED=1; fi

# The program's own memory is about 8 MB of address space; the old whole-file
# reading needed 30 times the file.
export BOUND_KB=32768

printf 'erlangs,gos\n\033[2J\033]0;x\007,0.01\n1,\302\23331m\n"a\000b",0.1\n' >"$WORK/hostile.csv"
awk 'BEGIN { print "erlangs,gos"; for (i = 1; i <= 150000; i++) printf "%d.%03d,0.01\n", i % 70 + 1, i % 1000 }' \
  >"$WORK/large.csv"

# Valid UTF-8 without a control character (C0 but the line end, DEL, C1).
showable() {
  iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 &&
    ! LC_ALL=C grep -qP '[\x00-\x09\x0B-\x1F\x7F]|\xC2[\x80-\x9F]' "$1"
}
export -f showable

failed=0

# row NAME STATUS STDERR COMMAND [CHECK]: COMMAND runs in bash in $WORK with
# standard error into err; its status must be STATUS. STDERR is "" for none, *
# for anything, or text its first line must hold. CHECK is a further bash test.
row() {
  local name=$1 want=$2 err=$3 command=$4 check=${5:-}
  local dir="$WORK/$name"
  mkdir -p "$dir"
  local got
  (cd "$dir" && timeout 60 bash -c "$command" 2>err)
  got=$?
  local why=""
  if [ "$got" != "$want" ]; then
    why="status $got, expected $want"
  elif [ "$err" = "" ] && [ -s "$dir/err" ]; then
    why="standard error is not empty"
  elif [ "$err" != "" ] && [ "$err" != "*" ] && ! head -n 1 "$dir/err" | grep -qF -- "$err"; then
    why="standard error does not say: $err"
  elif [ -n "$check" ] && ! (cd "$dir" && bash -c "$check"); then
    why="failed: $check"
  fi
  if [ -z "$why" ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: $why"
    sed 's/^/  err| /' "$dir/err" | head -n 5 | cat -v
    failed=$((failed + 1))
  fi
}

size5='"$Z" size erlang-b --erlangs 5 --gos 0.01'
huge='"$Z" size erlang-b --erlangs 0.001:1000000000:0.001 --gos 0.01'
full='zephrolantimax: write error: No space left on device'
badfd='zephrolantimax: write error: Bad file descriptor'

row answered 0 "" "$size5 >out" '[ "$(wc -l <out)" = 2 ]'

# Writes that fail: one message, status 1.
row full-disk 1 "$full" "$size5 >/dev/full"
row full-disk-csv-sweep 1 "$full" '"$Z" size erlang-b --erlangs 1:1000:1 --gos 0.01 --format csv >/dev/full'
row full-disk-help 1 "$full" '"$Z" --help >/dev/full'
row full-disk-command-help 1 "$full" '"$Z" size --help >/dev/full'
row full-disk-version 1 "$full" '"$Z" --version >/dev/full'
row stdout-closed 1 "$badfd" "$size5 >&-"
row stdout-closed-help 1 "$badfd" '"$Z" --help >&-'
row stdout-read-only 1 "$badfd" "$size5 1</dev/null"
row stdout-closed-usage-error 2 "--erlangs: 0 is refused" '"$Z" size erlang-b --erlangs 0 --gos 0.01 >&-'
row file-size-limit 1 'zephrolantimax: write error: File too large' \
  'ulimit -f 8; env --ignore-signal=XFSZ "$Z" size erlang-b --erlangs 1:1000:1 --gos 0.01 --format csv >out' \
  '[ "$(wc -c <out)" = 8192 ]'
# With its default action SIGXFSZ ends the program (128 + 25).
row file-size-limit-signal 153 "*" \
  'ulimit -f 8; env --default-signal=XFSZ "$Z" size erlang-b --erlangs 1:1000:1 --gos 0.01 --format csv >out'

# A reader that goes away: at once and without a message, however long the
# request (a billion cases here).
for form in text csv json jsonl; do
  row "reader-gone-$form" 141 "" \
    "env --default-signal=PIPE $huge --format $form | head -n 1 >out; exit \${PIPESTATUS[0]}" \
    '[ "$(wc -l <out)" = 1 ]'
  row "reader-gone-sigpipe-ignored-$form" 1 "" \
    "env --ignore-signal=PIPE $huge --format $form | head -n 1 >out; exit \${PIPESTATUS[0]}" \
    '[ "$(wc -l <out)" = 1 ]'
done
row reader-gone-table 1 "" \
  'env --ignore-signal=PIPE "$Z" table erlang-b --erlangs 1:1000000000:1 --gos 0.001 | head -n 1 >out; exit ${PIPESTATUS[0]}'
row reader-gone-delay 1 "" \
  'env --ignore-signal=PIPE "$Z" delay --erlangs 0.1:1000000000:0.1 --t 0.1 | head -n 1 >out; exit ${PIPESTATUS[0]}'
row reader-gone-reverse 1 "" \
  'env --ignore-signal=PIPE "$Z" reverse erlang-b --gos 0.01 --circuits 1:1000000000:1 | head -n 1 >out; exit ${PIPESTATUS[0]}'

# Sweeps whose counts do not fit 64 bits, of ranges as long as the engine's
# bound allows, stream as any other (and the sanitizers find no overflow in
# counting them).
row count-beyond-63-bits 141 "" \
  'env --default-signal=PIPE "$Z" size erlang-b --erlangs=1:1000000000:1 --gos 0.000000000000000001:0.5:0.000000000000000001 --format csv --classic | head -n 3 >out; exit ${PIPESTATUS[0]}' \
  '[ "$(sed -n 3p out)" = "1,2e-18,1,20,1,1.5121013503012103e-19," ]'
row count-beyond-63-bits-refused 2 "--erlangs: 0 is refused: must be greater than 0" \
  '"$Z" size erlang-b --erlangs=0:9223372036854775807:1 --gos 0.01'

# A request of 10^8 cases on the engine, every model and form, ends as soon
# as its reader has gone (timeout in row: 60 s; these take milliseconds).
for request in "size erlang-b --erlangs 0.01:1000000:0.01 --gos 0.01" \
  "size engset --erlangs 0.001:10000:0.001 --sources 20000 --gos 0.01:0.1:0.01,0.5" \
  "reverse extended-erlang-b --retry-percent 0:99:1 --gos 0.01 --circuits 1:1000000:1" \
  "blocking poisson --erlangs 1:10000:1 --circuits 1:10000:1" \
  "table erlang-b --gos 0.001:0.01:0.001,0.02:0.1:0.01 --circuits 1:10000000:1" \
  "delay --erlangs 1:100000000:1 --t 0.1"; do
  for form in csv json-array jsonl; do
    row "hundred-million-${request%% *}-${form}" 141 "" \
      "env --default-signal=PIPE timeout 10 \"\$Z\" $request --format $form | head -n 2 >out; exit \${PIPESTATUS[0]}" \
      '[ "$(wc -l <out)" = 2 ]'
  done
done

# Standard input as the input file.
row input-from-stdin 0 "" \
  'printf "erlangs,gos\n2000,0.01\n20000,0.001\n" | "$Z" size erlang-b --input - --format csv >out' \
  '[ "$(sed -n 2p out)" = "2000,0.01,2000,2028,1980.2683146936852,0.009865842653157384," ] && [ "$(wc -l <out)" = 3 ]'

# Answers to piped input come as each row is answered, not when more input
# comes: a coprocess sends one row and reads its answer (the lines before it
# and the answer itself) with a timeout, then sends the next.
# answers_each_row FORM LINES HEADER ROW ROW2 COMMAND...: LINES is how many
# lines come with the first answer.
answers_each_row() {
  local lines=$1 header=$2 first=$3 second=$4
  shift 4
  coproc ANSWERS { "$@"; }
  local in=${ANSWERS[1]} out=${ANSWERS[0]} line i
  printf '%s\n%s\n' "$header" "$first" >&"$in"
  for ((i = 0; i < lines; i++)); do
    IFS= read -r -t 5 line <&"$out" || { echo "no answer to the first row" >&2; return 1; }
  done
  printf '%s\n' "$second" >&"$in"
  IFS= read -r -t 5 line <&"$out" || { echo "no answer to the second row" >&2; return 1; }
  exec {in}>&-
  wait "$ANSWERS_PID"
}
export -f answers_each_row
for form in text:2 csv:2 json:2 jsonl:1; do
  row "answers-each-row-size-${form%:*}" 0 "" \
    "answers_each_row ${form#*:} erlangs,gos 5,0.01 10,0.01 \"\$Z\" size erlang-b --input - --format ${form%:*}"
  row "answers-each-row-staff-${form%:*}" 0 "" \
    "answers_each_row ${form#*:} start,calls,aht 09:00,300,240 09:30,320,240 \"\$Z\" staff --input - --interval 30 --sl 80/20 --format ${form%:*}"
  # Labels that are times without an interval are read whole to find their step.
  row "answers-each-row-staff-labels-${form%:*}" 0 "" \
    "answers_each_row ${form#*:} label,calls,aht a,300,240 b,320,240 \"\$Z\" staff --input - --sl 80/20 --format ${form%:*}"
done
row answers-each-row-reverse 0 "" \
  'answers_each_row 2 gos,circuits 0.01,10 0.01,20 "$Z" reverse erlang-b --input - --format csv'

# Memory: bounded well below what whole-file reading or holding the rows took.
if [ "$SANITIZED" = 0 ]; then
  row bounded-long-request 141 "" \
    'ulimit -v $BOUND_KB; env --default-signal=PIPE "$Z" size erlang-b --erlangs 0.001:1000000:0.001 --gos 0.01 | head -c 5000000 >out; exit ${PIPESTATUS[0]}' \
    '[ "$(wc -c <out)" = 5000000 ]'
  row bounded-300-ranges 141 "" \
    'many=$(printf "1:1000000:1,%.0s" $(seq 300)); ulimit -v $BOUND_KB; env --default-signal=PIPE "$Z" reverse poisson --gos 0.01 --circuits "${many%,}" --format csv | head -c 1000000 >out; exit ${PIPESTATUS[0]}' \
    '[ "$(wc -c <out)" = 1000000 ]'
  row bounded-large-input 0 "" \
    'ulimit -v $BOUND_KB; "$Z" size erlang-b --input "$WORK/large.csv" --format csv >out' \
    '[ "$(wc -l <out)" = 150001 ]'
  # A long request answered to its end in 256 MB of address space: a million
  # sizings on the engine, and a table of half a million rows.
  row long-request-in-256m 0 "" \
    'prlimit --as=268435456 "$Z" size erlang-b --erlangs 1:1000000:1 --gos 0.01 --format csv >out' \
    '[ "$(wc -l <out)" = 1000001 ] && [ "$(tail -n 1 out | cut -d, -f4)" = 990099 ]'
  row long-table-in-256m 0 "" \
    'prlimit --as=268435456 "$Z" table poisson --erlangs 500000 --gos 0.001 --format json >out' \
    '[ "$(wc -l <out)" -gt 500000 ]'
  row bounded-dev-zero 2 "--input /dev/zero: line 1: the row is longer than 65536 bytes" \
    'ulimit -v $BOUND_KB; "$Z" size erlang-b --input /dev/zero'
else
  row dev-zero 2 "--input /dev/zero: line 1: the row is longer than 65536 bytes" \
    '"$Z" size erlang-b --input /dev/zero'
fi

# Arguments and input files that are not what they should be.
row help-with-stray-argument 2 \
  "zephrolantimax: --help takes no argument: unexpected 'extra' (try --help)" '"$Z" --help extra'
row input-directory 2 "--input $WORK: is a directory, not a csv file" \
  '"$Z" size erlang-b --input "$WORK"'
row input-binary-file 2 "cannot be carried through" '"$Z" size erlang-b --input "$Z"' 'showable err'
for form in text csv json jsonl; do
  row "input-hostile-cells-$form" 1 "" \
    "\"\$Z\" size erlang-b --input \"\$WORK/hostile.csv\" --format $form >out" \
    'showable out && [ "$(wc -l <out)" -ge 3 ]'
done
row hostile-argument 2 "'\\x1B[2J' is not a number" \
  '"$Z" size erlang-b --erlangs "$(printf "\033[2J")" --gos 0.01' 'showable err'

[ "$failed" = 0 ] || { echo "$failed row(s) failed" >&2; exit 1; }
