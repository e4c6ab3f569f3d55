# The real program on a real terminal: it reaches the main menu, ends cleanly
# through Q and the quit screen and on SIGTERM, and copes with a window too
# small for its 80 x 25 screen.
. "$(dirname "$0")/lib.sh"

# The title screen stands for four seconds before the main menu, and the
# quit screen for four before the end: the waits allow for both.

reaches_menu_and_quits() {
  zx_start quit || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

sigterm_restores_terminal() {
  zx_start term || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_signal TERM
  zx_expect_status 143 5 || return 1
  zx_expect_restored
}

small_window_waits_for_room() {
  zx_start small 70 20 || return 1
  zx_wait_row 1 "Zephrolantimax needs a terminal of 80 x 25; this one is 70 x 20." 5 || return 1
  zx_tmux resize-window -t zx -x 80 -y 25
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_screen | grep -qF "needs a terminal" && { zx_fail "the size notice is still shown"; return 1; }
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

zx_case_bg "reaches the main menu; Q ends it with the terminal as it was" reaches_menu_and_quits
zx_case_bg "SIGTERM at the main menu restores the terminal" sigterm_restores_terminal
zx_case_bg "a 70 x 20 window shows the size notice until it is 80 x 25" small_window_waits_for_room
zx_finish
