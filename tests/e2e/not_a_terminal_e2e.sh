# Where the program cannot run full-screen (standard input or output not a
# terminal, TERM unset, a terminal that cannot move the cursor or is not
# known) it says why in one line on standard error and ends at once with a
# non-zero status, having written nothing at all to standard output: a file
# or pipe it was sent to stays empty and a terminal stays untouched.
. "$(dirname "$0")/lib.sh"

# in: tty or null (/dev/null); out: tty, file or pipe (into a file through
# cat); term: the TERM to give it, "unset" for none. Each row runs in a
# window of its own, so that a terminal is at hand where the row wants one.
refuses_cleanly() {
  local name=$1 in=$2 out=$3 term=$4
  zx_new_case "$name"
  local env=(env TERM="$term")
  [ "$term" = unset ] && env=(env -u TERM)
  local run="${env[*]} '$ZX_PROGRAM' 2>err"
  [ "$in" = null ] && run="$run </dev/null"
  run="{ $run; echo \$? >status; }"
  case $out in
    file) run="$run >out" ;;
    pipe) run="$run | cat >out" ;;
  esac
  cat >"$ZX_DIR/refused.sh" <<EOF2
cd '$ZX_DIR' || exit 1
stty -g >stty.before
start=\$(date +%s%N)
$run
end=\$(date +%s%N)
stty -g >stty.after
echo "\$(cat status) \$start \$end" >result.new
mv result.new result
exec sleep 3600
EOF2
  local sanitizer
  mapfile -t sanitizer < <(zx_sanitizer_env)
  zx_tmux new-session -d -s zx -x 80 -y 25 \
    env -u NO_COLOR -u LINES -u COLUMNS LANG=C.UTF-8 LC_ALL= "${sanitizer[@]}" \
    sh "$ZX_DIR/refused.sh" || { zx_fail "tmux could not start a session"; return 1; }
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$ZX_DIR/result" ] && break
    sleep 0.1
  done
  [ -s "$ZX_DIR/result" ] || zx_fail "it did not end" || return 1
  local status start end
  read -r status start end <"$ZX_DIR/result"
  [ "$status" != 0 ] || zx_fail "it ended with status 0" || return 1
  local took_ms=$(((end - start) / 1000000))
  [ "$took_ms" -lt 1000 ] || zx_fail "it took $took_ms ms to end" || return 1
  [ "$(wc -l <"$ZX_DIR/err")" = 1 ] && grep -q '^zephrolantimax: .' "$ZX_DIR/err" ||
    zx_fail "standard error holds, not one line: $(cat -v "$ZX_DIR/err")" || return 1
  if [ "$out" = tty ]; then
    [ -z "$(zx_screen | tr -d ' \n')" ] || zx_fail "it wrote to the terminal" || return 1
    zx_expect_restored
  else
    [ ! -s "$ZX_DIR/out" ] || zx_fail "it wrote to standard output: $(cat -v "$ZX_DIR/out" | head -c 200)"
  fi
}

# A TERM that holds escape sequences is shown escaped: the message on the
# terminal quotes it as \xNN, the pane's title stays and nothing turns red.
hostile_term() {
  zx_new_case hostile-term
  cat >"$ZX_DIR/hostile.sh" <<EOF2
cd '$ZX_DIR' || exit 1
TERM="\$(printf 'x\\033]2;PWNED\\007\\033[41mRED')" '$ZX_PROGRAM'
echo \$? >status
exec sleep 3600
EOF2
  local sanitizer
  mapfile -t sanitizer < <(zx_sanitizer_env)
  zx_tmux new-session -d -s zx -x 80 -y 25 \
    env -u NO_COLOR LANG=C.UTF-8 LC_ALL= "${sanitizer[@]}" \
    sh "$ZX_DIR/hostile.sh" || { zx_fail "tmux could not start a session"; return 1; }
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$ZX_DIR/status" ] && break
    sleep 0.1
  done
  [ "$(cat "$ZX_DIR/status" 2>/dev/null)" = 2 ] || zx_fail "it did not end with status 2" || return 1
  zx_screen | grep -qF 'the terminal type "x\x1B]2;PWNED\x07\x1B[41mRED" is unknown' ||
    zx_fail "the message is not shown escaped: $(zx_screen | head -n 3)" || return 1
  [ "$(zx_display '#{pane_title}')" != PWNED ] || zx_fail "the pane's title was changed" || return 1
  ! zx_screen -e | grep -q $'\e\[41m' || zx_fail "the terminal was coloured"
}
zx_case_bg "a TERM of escape sequences is shown escaped" hostile_term

#  name          in    out   term
cases=(
  "null-file     null  file  tmux-256color"
  "null-pipe     null  pipe  tmux-256color"
  "null-tty      null  tty   tmux-256color"
  "tty-file      tty   file  tmux-256color"
  "tty-pipe      tty   pipe  xterm"
  "term-unset    tty   tty   unset"
  "term-empty    tty   tty   ''"
  "term-dumb     tty   tty   dumb"
  "term-unknown  tty   tty   no-such-terminal"
  "unknown-file  tty   file  no-such-terminal"
)
for row in "${cases[@]}"; do
  read -r name in out term <<<"$row"
  [ "$term" = "''" ] && term=""
  zx_case_bg "input $in, output $out, TERM ${term:-empty}: one line on stderr, nothing written" \
    refuses_cleanly "$name" "$in" "$out" "$term"
done
zx_finish
