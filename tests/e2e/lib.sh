# End-to-end test support, sourced by the tests/e2e/*_e2e.sh scripts, which
# ctest runs as `bash script.sh <path-to-zephrolantimax>`.
#
# Each case runs the real program in a detached tmux session of its own (own
# server socket, no configuration file) inside a small wrapper shell that
# records the terminal modes before and after and the program's exit status:
#
#   zx_start NAME [COLS ROWS] [VAR=value...]   start the program in a window
#   zx_wait_for TEXT [SECONDS]                 until TEXT is on the screen
#   zx_wait_row ROW TEXT [SECONDS]             until row ROW (from 1) holds TEXT
#   zx_keys KEY...                             tmux send-keys
#   zx_signal SIG                              kill -SIG the program
#   zx_wait_exit [SECONDS]                     until it ends; prints its status
#   zx_expect_status STATUS [SECONDS]          until it ends with STATUS
#   zx_expect_restored                         stty as before, cursor shown,
#                                              alternate screen off
#   zx_screen [-e] / zx_row ROW                the screen (-e: with colours)
#   zx_pid / zx_tmux ARGS...                   the program's pid / tmux itself
#   zx_case NAME COMMAND [ARG...]              run one case, count a failure
#   zx_finish                                  exit 0 if every case passed
#
# VAR=value pairs go into the program's environment; ZX_IGNORE_SIGHUP=1
# starts it with SIGHUP ignored, as nohup does.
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
ZX_SOCKETS=()

zx_cleanup() {
  local socket
  for socket in "${ZX_SOCKETS[@]}"; do
    tmux -L "$socket" -f /dev/null kill-server 2>/dev/null
  done
  rm -rf "$ZX_WORK"
}
trap zx_cleanup EXIT
trap 'exit 130' INT TERM HUP

zx_tmux() { tmux -L "$ZX_SOCKET" -f /dev/null "$@"; }

# The screen as text, one line per row (with -e: with colour escapes).
zx_screen() { zx_tmux capture-pane -p -t zx "$@"; }
zx_row() { zx_screen | sed -n "${1}p"; }
zx_display() { zx_tmux display-message -p -t zx "$1"; }

zx_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$ZX_SOCKET" ]; then
    echo "--- screen ($(zx_display '#{pane_width}x#{pane_height}' 2>/dev/null)) ---" >&2
    zx_screen 2>/dev/null | sed 's/^/|/' >&2
    echo "---" >&2
  fi
  return 1
}

# zx_start NAME [COLS ROWS] [VAR=value...]: TERM is tmux-256color and LANG
# C.UTF-8 unless given.
zx_start() {
  local name=$1 cols=${2:-80} rows=${3:-25}
  shift $(($# < 3 ? $# : 3))
  ZX_SOCKET="zx-$$-$name"
  ZX_SOCKETS+=("$ZX_SOCKET")
  ZX_DIR="$ZX_WORK/$name"
  mkdir -p "$ZX_DIR"
  cat >"$ZX_DIR/run.sh" <<'WRAPPER'
cd "$1" || exit 1
# Ctrl-C and Ctrl-\ reach the whole foreground group: this shell outlives
# them to record the status (a trap, not an ignore, so the program still
# gets them with their default disposition).
trap : INT QUIT
stty -g >stty.before
# The inner shell becomes the program, so its $$ is the program's pid.
sh -c 'echo $$ >pid; [ -n "${ZX_IGNORE_SIGHUP:-}" ] && trap "" HUP; exec "$0"' "$2"
echo $? >status.new
stty -g >stty.after
mv status.new status
exec sleep 3600
WRAPPER
  zx_tmux new-session -d -s zx -x "$cols" -y "$rows" \
    env -u NO_COLOR -u LINES -u COLUMNS TERM=tmux-256color LANG=C.UTF-8 LC_ALL= "$@" \
    sh "$ZX_DIR/run.sh" "$ZX_DIR" "$ZX_PROGRAM" ||
    { zx_fail "tmux could not start a session"; return 1; }
  local i
  for ((i = 0; i < 50; i++)); do
    [ -s "$ZX_DIR/pid" ] && return 0
    sleep 0.1
  done
  zx_fail "the program did not start"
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

zx_expect_restored() {
  cmp -s "$ZX_DIR/stty.before" "$ZX_DIR/stty.after" ||
    zx_fail "terminal modes changed: $(cat "$ZX_DIR/stty.before") -> $(cat "$ZX_DIR/stty.after")" ||
    return 1
  [ "$(zx_display '#{alternate_on}')" = 0 ] || zx_fail "the alternate screen is still on" || return 1
  [ "$(zx_display '#{cursor_flag}')" = 1 ] || zx_fail "the cursor is hidden"
}

zx_case() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
  else
    echo "FAILED: $name"
    ZX_FAILED=$((ZX_FAILED + 1))
  fi
  [ -n "$ZX_SOCKET" ] && zx_tmux kill-server 2>/dev/null
  ZX_SOCKET=""
}

zx_finish() {
  [ "$ZX_FAILED" -eq 0 ] || { echo "$ZX_FAILED case(s) failed" >&2; exit 1; }
}
