# The terminal's size and Ctrl-Z: a window smaller than 80 x 25 shows the size
# notice until it has room, a reply half typed survives the window shrinking
# and growing, and Ctrl-Z gives the shell its terminal back as it was, with fg
# drawing the same screen again.
. "$(dirname "$0")/lib.sh"

# The title screen stands for four seconds before the main menu: the waits
# allow for it.

notice_for() { echo "Zephrolantimax needs a terminal of 80 x 25; this one is $1 x $2."; }

# The main menu, and then the Erlangs entry of Erlang B with "12" typed.
half_typed_reply() {
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys b
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys e
  zx_wait_row 8 "What is the traffic load in Erlangs?" || return 1
  zx_keys 1 2
  zx_wait_row 8 "What is the traffic load in Erlangs? 12" || return 1
  zx_screen >"$ZX_DIR/screen.before"
  zx_display '#{cursor_x},#{cursor_y},#{cursor_flag}' >"$ZX_DIR/cursor.before"
}

# Until the screen's first 25 rows are those saved by half_typed_reply, with
# the cursor where it was, and nothing beyond them.
same_screen_again() {
  local i
  for ((i = 0; i < 150; i++)); do
    zx_screen >"$ZX_DIR/screen.now"
    if cmp -s <(head -n 25 "$ZX_DIR/screen.now") "$ZX_DIR/screen.before" &&
      [ -z "$(tail -n +26 "$ZX_DIR/screen.now" | tr -d ' \n')" ]; then
      [ "$(zx_display '#{cursor_x},#{cursor_y},#{cursor_flag}')" = "$(cat "$ZX_DIR/cursor.before")" ] ||
        zx_fail "the cursor is not where it was: $(cat "$ZX_DIR/cursor.before")"
      return
    fi
    sleep 0.1
  done
  diff "$ZX_DIR/screen.before" "$ZX_DIR/screen.now" >&2
  zx_fail "the screen is not drawn as it was"
}

# The reply goes on where it was left: "3" and Enter make it 123.
reply_goes_on() {
  zx_keys 3 Enter
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_wait_row 8 "What is the traffic load in Erlangs? 123" 1
}

# The window through each of the sizes (COLSxROWS), showing the notice at
# those too small and the screen as it was at the others.
resize_through() {
  local size cols rows
  for size in "$@"; do
    cols=${size%x*} rows=${size#*x}
    zx_tmux resize-window -t zx -x "$cols" -y "$rows"
    if [ "$cols" -lt 80 ] || [ "$rows" -lt 25 ]; then
      # A narrow window wraps the notice: its first words are enough.
      zx_wait_row 1 "Zephrolantimax needs a" || return 1
      zx_screen | tr '\n' ' ' | tr -s ' ' | grep -qF "$(notice_for "$cols" "$rows")" ||
        zx_fail "the notice does not give the size $cols x $rows" || return 1
    else
      same_screen_again || return 1
    fi
  done
}

starts_with_notice() {
  local name=$1 cols=$2 rows=$3
  zx_start "$name" "$cols" "$rows" || return 1
  zx_wait_row 1 "$(notice_for "$cols" "$rows")" || return 1
  zx_tmux resize-window -t zx -x 80 -y 25
  zx_wait_row 2 " MAIN MENU " || return 1
  ! zx_screen | grep -qF "needs a terminal" || zx_fail "the size notice is still shown"
}

keeps_reply_through() {
  local name=$1
  shift
  zx_start "$name" || return 1
  half_typed_reply || return 1
  resize_through "$@" || return 1
  reply_goes_on
}

# In an interactive shell with job control: Ctrl-Z, the shell's terminal as
# it was before the program started, then fg (after resizing the window to
# each of the sizes given, if any, while it is stopped).
suspends_and_resumes() {
  local name=$1 shell=$2
  shift 2
  zx_start_shell "$name" "$shell" || return 1
  zx_shell_run || return 1
  half_typed_reply || return 1
  zx_keys C-z
  zx_wait_prompt || return 1
  zx_expect_screen_modes_off || return 1
  zx_shell_type "stty -g >stty.stopped"
  zx_wait_prompt || return 1
  cmp -s "$ZX_DIR/stty.before" "$ZX_DIR/stty.stopped" ||
    zx_fail "stopped, it left the modes $(cat "$ZX_DIR/stty.stopped"), not $(cat "$ZX_DIR/stty.before")" ||
    return 1
  local size
  for size in "$@"; do zx_tmux resize-window -t zx -x "${size%x*}" -y "${size#*x}"; done
  zx_shell_type fg
  if [ $# -gt 0 ]; then
    resize_through "$@" 80x25 || return 1
  else
    same_screen_again || return 1
  fi
  reply_goes_on
}

zx_case_bg "starting at 79 x 25 shows the notice; at 80 x 25 the screen" starts_with_notice wide 79 25
zx_case_bg "starting at 80 x 24 shows the notice; at 80 x 25 the screen" starts_with_notice tall 80 24

#  name       sizes in turn
cases=(
  "narrower   79x25 80x25"
  "shorter    80x24 80x25"
  "tiny       30x8 80x25"
  "larger     100x30 80x25"
  "back-forth 79x25 100x30 80x24 80x25"
)
for row in "${cases[@]}"; do
  read -r name sizes <<<"$row"
  zx_case_bg "a half typed reply survives the window going ${sizes// / then }" \
    keeps_reply_through "$name" $sizes
done

#  name          shell  sizes while stopped
cases=(
  "bash-suspend  bash"
  "dash-suspend  dash"
  "resized       bash   80x24"
)
for row in "${cases[@]}"; do
  read -r name shell sizes <<<"$row"
  zx_case_bg "Ctrl-Z under $shell${sizes:+, resized to $sizes}: the shell's terminal as it was, fg the same screen" \
    suspends_and_resumes "$name" "$shell" $sizes
done
zx_finish
