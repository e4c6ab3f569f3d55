# End-to-end test support, sourced by the tests/e2e/*_e2e.sh scripts, which
# ctest runs as `bash script.sh <path-to-zephrolantimax>`.
#
# Each case runs the real program in a detached tmux session of its own (own
# server socket, no configuration file) inside a small wrapper that records
# the terminal modes before and after and how the program ended:
#
#   zx_start NAME [COLS ROWS] [VAR=value...]   start the program in a window
#   zx_start_shell NAME SHELL [VAR=value...]   an interactive SHELL (bash, dash)
#                                              in an 80 x 25 window instead,
#   zx_shell_run                               which then runs the program as a
#                                              job of its own (Ctrl-Z, fg)
#   zx_shell_type LINE / zx_wait_prompt        a command line for the shell /
#                                              until it prompts again
#   zx_wait_for TEXT [SECONDS]                 until TEXT is on the screen
#   zx_wait_row ROW TEXT [SECONDS]             until row ROW (from 1) holds TEXT
#   zx_keys KEY...                             tmux send-keys
#   zx_signal SIG                              kill -SIG the program
#   zx_wait_exit [SECONDS]                     until it ends; prints its status
#   zx_expect_status STATUS [SECONDS]          until it ends with STATUS
#   zx_wait_ended [SECONDS]                    until it ends, even with its
#                                              terminal gone; prints "STATUS
#                                              CPU-SECONDS END-TIME-NS"
#   zx_cpu_seconds                             CPU time it has used so far
#   zx_now_ns                                  the clock, in nanoseconds
#   zx_expect_restored                         stty as before, cursor shown,
#                                              alternate screen, keypad and
#                                              insert modes off
#   zx_expect_screen_modes_off                 the same but stty
#   zx_screen [-e] / zx_row ROW                the screen (-e: with colours)
#   zx_row_is ROW TEXT                         row ROW, trailing blanks dropped, is TEXT
#   zx_answer QUESTION REPLY                   once QUESTION shows, type REPLY and Enter
#   zx_cells                                   the screen cell by cell (below)
#   zx_pid / zx_tmux ARGS...                   the program's pid / tmux itself
#   zx_new_case NAME                           a case's directory ($ZX_DIR) and
#                                              tmux socket only, for a window
#                                              of the caller's own making
#                                              (zx_sanitizer_env: the VAR=value
#                                              pairs for its environment)
#   zx_case NAME COMMAND [ARG...]              run one case, count a failure
#   zx_case_bg NAME COMMAND [ARG...]           the same, in the background
#   zx_finish                                  wait for the cases in the
#                                              background; exit 0 if every
#                                              case passed
#
# VAR=value pairs go into the program's environment; ZX_IGNORE_SIGHUP=1
# starts it with SIGHUP ignored, as nohup does.
#
# Under a sanitizer build, reports go to files in the case's directory
# (ASAN_OPTIONS and UBSAN_OPTIONS keep what the caller set, with
# halt_on_error=1 and a log_path added), and a case with a report fails. The
# program's standard error goes to a file there as well: UndefinedBehavior-
# Sanitizer beside AddressSanitizer in a g++ build reports there whatever
# log_path says.
#
# Inside a case, zx_fail MESSAGE prints the message and the screen and
# returns 1; the case function should `|| return 1` after each check.

set -u

ZX_PROGRAM=${1:?usage: bash $0 path-to-zephrolantimax}
case "$ZX_PROGRAM" in /*) ;; *) ZX_PROGRAM="$PWD/$ZX_PROGRAM" ;; esac
[ -x "$ZX_PROGRAM" ] || { echo "not an executable: $ZX_PROGRAM" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }

# Sessions of their own, even when the tests run inside tmux.
unset TMUX TMUX_PANE

ZX_WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-e2e.XXXXXX")
ZX_SOCKET=""
ZX_DIR=""
ZX_FAILED=0
ZX_BACKGROUND=()  # output files of the cases started by zx_case_bg

zx_cleanup() {
  local socket job
  for job in $(jobs -p); do kill "$job" 2>/dev/null; done
  if [ -f "$ZX_WORK/sockets" ]; then
    while read -r socket; do
      tmux -L "$socket" -f /dev/null kill-server 2>/dev/null
    done <"$ZX_WORK/sockets"
  fi
  rm -rf "$ZX_WORK"
}
trap zx_cleanup EXIT
trap 'exit 130' INT TERM HUP

zx_tmux() { tmux -L "$ZX_SOCKET" -f /dev/null "$@"; }

# The screen as text, one line per row (with -e: with colour escapes).
zx_screen() { zx_tmux capture-pane -p -t zx "$@"; }
zx_row() { zx_screen | sed -n "${1}p"; }
zx_display() { zx_tmux display-message -p -t zx "$1"; }

# The screen cell by cell, one line each: ROW COL FG BG ATTRS GLYPH, where FG
# and BG are colour numbers or d (the terminal's own colours), ATTRS holds b
# (bold), k (blink), r (reverse) and a (line-drawing set), or is -, and GLYPH
# is the character shown, SP for a blank. A row ends at its last cell written
# (a cell never written is missing).
zx_cells() { zx_screen -e -N | LC_ALL=C awk "$ZX_CELLS_AWK"; }

# tmux writes a cell of the line-drawing set as its letter between SO and SI,
# and its colours and attributes as SGR sequences where they change.
ZX_CELLS_AWK='
BEGIN {
  for (i = 0; i < 256; i++) ord[sprintf("%c", i)] = i
  n = split("q ─ x │ l ┌ k ┐ m └ j ┘ t ├ u ┤ w ┬ v ┴ n ┼ 0 █ a ▒ f ° g ± y ≤ z ≥ { π } £ ~ · ` ◆ h ░ , ← + → . ↓ - ↑ o ⎺ p ⎻ r ⎼ s ⎽ i ␋ | ≠", m, " ")
  for (i = 1; i < n; i += 2) acs[m[i]] = m[i + 1]
  reset()
}
function reset() { fg = "d"; bg = "d"; bold = 0; blink = 0; rev = 0 }
function sgr(params,   n, p, i, v) {
  if (params == "") params = "0"
  n = split(params, p, ";")
  for (i = 1; i <= n; i++) {
    v = p[i] + 0
    if (v == 0) reset()
    else if (v == 1) bold = 1
    else if (v == 5) blink = 1
    else if (v == 7) rev = 1
    else if (v == 22) bold = 0
    else if (v == 25) blink = 0
    else if (v == 27) rev = 0
    else if (v >= 30 && v <= 37) fg = v - 30
    else if (v == 39) fg = "d"
    else if (v >= 40 && v <= 47) bg = v - 40
    else if (v == 49) bg = "d"
    else if (v >= 90 && v <= 97) fg = v - 90 + 8
    else if (v >= 100 && v <= 107) bg = v - 100 + 8
    else if ((v == 38 || v == 48) && p[i + 1] == 5) { if (v == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0; i += 2 }
    else if ((v == 38 || v == 48) && p[i + 1] == 2) { if (v == 38) fg = "rgb"; else bg = "rgb"; i += 4 }
  }
}
{
  row = NR; col = 0; line = $0; len = length(line); i = 1
  while (i <= len) {
    c = substr(line, i, 1)
    if (c == "\033") {
      if (substr(line, i + 1, 1) == "[") {
        j = i + 2
        while (j <= len && substr(line, j, 1) ~ /[0-9;]/) j++
        if (substr(line, j, 1) == "m") sgr(substr(line, i + 2, j - i - 2))
        i = j + 1
      } else i += 2
      continue
    }
    if (c == "\016") { alt = 1; i++; continue }
    if (c == "\017") { alt = 0; i++; continue }
    n = 1; b = ord[c]
    if (b >= 240) n = 4; else if (b >= 224) n = 3; else if (b >= 192) n = 2
    g = substr(line, i, n); i += n
    if (alt && (g in acs)) g = acs[g]
    if (g == " ") g = "SP"
    a = (bold ? "b" : "") (blink ? "k" : "") (rev ? "r" : "") (alt ? "a" : "")
    print row, ++col, fg, bg, (a == "" ? "-" : a), g
  }
}
'

zx_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$ZX_SOCKET" ]; then
    echo "--- screen ($(zx_display '#{pane_width}x#{pane_height}' 2>/dev/null)) ---" >&2
    zx_screen 2>/dev/null | sed 's/^/|/' >&2
    echo "---" >&2
  fi
  return 1
}

# The wrapper: the session's first process, which like a login shell dies of
# a hangup, runs the recorder, which outlives one to record how the program
# ended (status, the time, CPU times) in "ended"; "status" follows once the
# terminal modes after are recorded as well.
zx_write_wrapper() {
  cat >"$ZX_DIR/run.sh" <<'WRAPPER'
cd "$1" || exit 1
# Ctrl-C and Ctrl-\ reach the whole foreground group: the wrapper outlives
# them (a trap, not an ignore, so the program still gets them with their
# default disposition).
trap : INT QUIT
stty -g >stty.before
sh ./record.sh "$2"
stty -g >stty.after 2>/dev/null
head -n 1 ended >status.new
mv status.new status
exec sleep 3600
WRAPPER
  cat >"$ZX_DIR/record.sh" <<'RECORDER'
trap : INT QUIT
ulimit -c 0  # a fatal signal leaves no core behind
if [ -n "${ZX_IGNORE_SIGHUP:-}" ]; then trap '' HUP; else trap : HUP; fi
# The inner shell becomes the program, so its $$ is the program's pid. What
# it writes to standard error (only sanitizers do, while it runs) is kept.
sh -c 'echo $$ >pid.new; mv pid.new pid; exec "$0" 2>stderr' "$1"
status=$?
# The hangup may reach this group only now: what follows must outlive it.
trap '' HUP
# times: this shell's own, then its children's (the program's) CPU times.
{ echo "$status"; date +%s%N; times; } >ended.new
mv ended.new ended
RECORDER
}

# Sanitizer reports into files of the case's directory.
zx_sanitizer_env() {
  echo "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}halt_on_error=1:log_path=$ZX_DIR/asan"
  echo "UBSAN_OPTIONS=${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:log_path=$ZX_DIR/ubsan"
}

zx_new_case() {
  ZX_SOCKET="zx-$$-$1"
  echo "$ZX_SOCKET" >>"$ZX_WORK/sockets"
  ZX_DIR="$ZX_WORK/$1"
  mkdir -p "$ZX_DIR"
  zx_write_wrapper
}

zx_wait_started() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$ZX_DIR/pid" ] && return 0
    sleep 0.1
  done
  zx_fail "the program did not start"
}

# zx_start NAME [COLS ROWS] [VAR=value...]: TERM is tmux-256color and LANG
# C.UTF-8 unless given.
zx_start() {
  local name=$1 cols=${2:-80} rows=${3:-25} sanitizer
  shift $(($# < 3 ? $# : 3))
  zx_new_case "$name"
  mapfile -t sanitizer < <(zx_sanitizer_env)
  zx_tmux new-session -d -s zx -x "$cols" -y "$rows" \
    env -u NO_COLOR -u LINES -u COLUMNS TERM=tmux-256color LANG=C.UTF-8 LC_ALL= \
    "${sanitizer[@]}" "$@" sh "$ZX_DIR/run.sh" "$ZX_DIR" "$ZX_PROGRAM" ||
    { zx_fail "tmux could not start a session"; return 1; }
  zx_wait_started
}

# zx_start_shell NAME SHELL [VAR=value...]: the shell's prompt is "$ ".
zx_start_shell() {
  local name=$1 shell=$2 sanitizer
  shift 2
  zx_new_case "$name"
  mapfile -t sanitizer < <(zx_sanitizer_env)
  local command=("$shell" -i)
  [ "$shell" = bash ] && command=(bash --norc --noprofile -i)
  zx_tmux new-session -d -s zx -x 80 -y 25 -c "$ZX_DIR" \
    env -u NO_COLOR -u LINES -u COLUMNS -u ENV TERM=tmux-256color LANG=C.UTF-8 LC_ALL= \
    PS1='$ ' "${sanitizer[@]}" "$@" "${command[@]}" ||
    { zx_fail "tmux could not start a session"; return 1; }
  zx_wait_prompt
}

# Until the shell's prompt stands alone on the cursor's row.
zx_wait_prompt() {
  local i
  for ((i = 0; i < 100; i++)); do
    # (capture-pane drops the prompt's trailing blank)
    [ "$(zx_row "$(($(zx_display '#{cursor_y}') + 1))")" = '$' ] && return 0
    sleep 0.1
  done
  zx_fail "no shell prompt"
}

# Types a command line into the shell.
zx_shell_type() { zx_keys -l "$1" && zx_keys Enter; }

# The program is the job's only process (sh becomes it): a job with a parent
# of the program in it, such as a wrapper script, is stopped by Ctrl-Z before
# the program has given the terminal back, and the shell's prompt can be lost
# to the alternate screen. The shell's modes are recorded first, in
# stty.before; no status is recorded.
zx_shell_run() {
  rm -f "$ZX_DIR/pid"
  zx_shell_type "stty -g >stty.before" || return 1
  zx_wait_prompt || return 1
  zx_shell_type "sh -c 'echo \$\$ >pid; exec \"\$0\" 2>stderr' '$ZX_PROGRAM'" || return 1
  zx_wait_started
}

zx_pid() { cat "$ZX_DIR/pid"; }

zx_wait_for() {
  local text=$1 seconds=${2:-15} i
  for ((i = 0; i < seconds * 10; i++)); do
    zx_screen | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  zx_fail "no \"$text\" on the screen within $seconds s"
}

zx_wait_row() {
  local row=$1 text=$2 seconds=${3:-15} i
  for ((i = 0; i < seconds * 10; i++)); do
    zx_row "$row" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  zx_fail "no \"$text\" on row $row within $seconds s"
}

zx_keys() { zx_tmux send-keys -t zx "$@"; }

zx_signal() { kill "-$1" "$(zx_pid)"; }

zx_wait_exit() {
  local seconds=${1:-15} i
  for ((i = 0; i < seconds * 10; i++)); do
    if [ -s "$ZX_DIR/status" ]; then
      cat "$ZX_DIR/status"
      return 0
    fi
    sleep 0.1
  done
  zx_fail "the program did not end within $seconds s"
}

zx_expect_status() {
  local want=$1 got
  got=$(zx_wait_exit "${2:-15}") || return 1
  [ "$got" = "$want" ] || zx_fail "exit status $got, expected $want"
}

zx_now_ns() { date +%s%N; }

# CPU seconds from the kernel's "utime stime" in clock ticks (fields 14 and
# 15 of /proc/PID/stat; the name in field 2 holds no blank here).
zx_cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f\n", ($14 + $15) / hz }' "/proc/$(zx_pid)/stat"
}

zx_wait_ended() {
  local seconds=${1:-15} i
  for ((i = 0; i < seconds * 10; i++)); do
    if [ -s "$ZX_DIR/ended" ]; then
      # times prints the children's line as "0m0.010000s 0m0.004000s".
      awk 'NR == 1 { status = $1 } NR == 2 { at = $1 }
           NR == 4 { split($1 " " $2, t, /[ms]/); cpu = t[1] * 60 + t[2] + t[3] * 60 + t[4] }
           END { printf "%s %.3f %s\n", status, cpu, at }' "$ZX_DIR/ended"
      return 0
    fi
    sleep 0.1
  done
  zx_fail "the program did not end within $seconds s"
}

zx_expect_restored() {
  cmp -s "$ZX_DIR/stty.before" "$ZX_DIR/stty.after" ||
    zx_fail "terminal modes changed: $(cat "$ZX_DIR/stty.before") -> $(cat "$ZX_DIR/stty.after")" ||
    return 1
  zx_expect_screen_modes_off
}

# The pane's own modes, as a shell expects them: the normal screen, the
# cursor shown, cursor and keypad keys in their normal mode, no insert mode.
zx_expect_screen_modes_off() {
  [ "$(zx_display '#{alternate_on}')" = 0 ] || zx_fail "the alternate screen is still on" || return 1
  [ "$(zx_display '#{cursor_flag}')" = 1 ] || zx_fail "the cursor is hidden" || return 1
  [ "$(zx_display '#{keypad_cursor_flag}#{keypad_flag}')" = 00 ] ||
    zx_fail "the keypad is left in application mode" || return 1
  [ "$(zx_display '#{insert_flag}')" = 0 ] || zx_fail "insert mode is left on"
}

# Fails when a sanitizer has written a report.
zx_expect_no_sanitizer_report() {
  local report found=0
  for report in "$ZX_DIR"/asan.* "$ZX_DIR"/ubsan.* "$ZX_DIR"/stderr; do
    [ -s "$report" ] || continue
    [ "${report##*/}" = stderr ] && ! grep -qE 'Sanitizer|runtime error:' "$report" && continue
    echo "FAIL: sanitizer report in $(basename "$report"):" >&2
    sed 's/^/  /' "$report" >&2
    found=1
  done
  return "$found"
}

# The program of the case, if it still runs once its terminal is gone, is
# given two seconds to end and then killed, so that a faulty one does not
# outlive the test.
zx_end_program() {
  local pid i
  pid=$(cat "$ZX_DIR/pid" 2>/dev/null) || return 0
  for ((i = 0; i < 20; i++)); do
    zx_program_running "$pid" || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
}

zx_program_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  case $stat in
    *"(zephrolantimax) Z "*) return 1 ;;
    *"(zephrolantimax) "*) return 0 ;;
  esac
  return 1
}

zx_case() {
  local name=$1 passed=1
  shift
  ZX_SOCKET=""
  ZX_DIR=""
  "$@" || passed=0
  if [ -n "$ZX_SOCKET" ]; then
    zx_expect_no_sanitizer_report || passed=0
    zx_tmux kill-server 2>/dev/null
    zx_end_program
  fi
  if [ "$passed" = 1 ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name"
    ZX_FAILED=$((ZX_FAILED + 1))
  fi
  ZX_SOCKET=""
}

# Runs the case alongside the others; its output is shown by zx_finish, in
# the order the cases were started.
zx_case_bg() {
  local out="$ZX_WORK/case.${#ZX_BACKGROUND[@]}"
  (
    ZX_FAILED=0
    zx_case "$@"
    echo "$ZX_FAILED" >"$out.failed"
  ) >"$out" 2>&1 &
  ZX_BACKGROUND+=("$out")
}

zx_row_is() {
  local got
  got=$(zx_row "$1" | sed 's/ *$//')
  [ "$got" = "$2" ] || zx_fail "row $1 is \"$got\", expected \"$2\""
}

zx_answer() {
  zx_wait_for "$1" || return 1
  zx_keys "$2" Enter
}

zx_finish() {
  local out
  wait
  for out in "${ZX_BACKGROUND[@]}"; do
    cat "$out"
    [ -f "$out.failed" ] || echo "FAILED: a case ended before it could report"
    [ "$(cat "$out.failed" 2>/dev/null)" = 0 ] || ZX_FAILED=$((ZX_FAILED + 1))
  done
  [ "$ZX_FAILED" -eq 0 ] || { echo "$ZX_FAILED case(s) failed" >&2; exit 1; }
}
