# Hostile replies on the real terminal: a long string full of escape
# sequences, control characters and broken UTF-8, pasted into an Erlang B
# field, stays on the field's row up to column 80 and changes nothing else on
# the screen; the reply's leading number is taken and the analysis goes on.
. "$(dirname "$0")/lib.sh"

QUESTION="What is the traffic load in Erlangs? "

# What is pasted: "5", then sequences a terminal may send or a careless copy
# may hold (colours, a title, clear screen, cursor moves, bracketed-paste
# marks, a function key), the keys Ctrl-A, Ctrl-B, Ctrl-O, Ctrl-Q, Ctrl-S and
# Ctrl-V, an e acute and a one-half in UTF-8, bytes that are not UTF-8, and
# far more letters than the row holds.
hostile_paste() {
  printf '5\033[31mX\033]0;pwned\007\033[2J\033[H\033[?25l\033[10;1H\033[200~Y\033[201~\033OQ'
  printf '\001\002\017\021\023\026'
  printf '\303\251\302\275\377\376\303W'
  printf 'z%.0s' $(seq 120)
}

# What stays of it: 5, X, Y, the two characters, W, and z up to column 80.
expected_row() {
  printf '%s5XY\303\251\302\275W' "$QUESTION"
  printf 'z%.0s' $(seq $((80 - ${#QUESTION} - 6)))
}

# The screen with colours, without row 8.
screen_without_reply_row() { zx_screen -e | sed '8d'; }

pasted_escapes_stay_on_the_row() {
  zx_start paste || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys b
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys e
  zx_wait_row 8 "What is the traffic load in Erlangs?" || return 1
  sleep 0.3
  local before
  before=$(screen_without_reply_row)

  hostile_paste | zx_tmux load-buffer -b hostile - || { zx_fail "tmux took no buffer"; return 1; }
  zx_tmux paste-buffer -p -d -b hostile -t zx
  zx_wait_row 8 "zzzz" 5 || return 1
  sleep 0.5  # the rest of the paste, had any of it gone astray
  local row
  row=$(zx_row 8)
  [ "$row" = "$(expected_row)" ] ||
    zx_fail "row 8 is \"$row\", expected \"$(expected_row)\"" || return 1
  [ "$(screen_without_reply_row)" = "$before" ] ||
    { diff <(echo "$before") <(screen_without_reply_row) >&2; zx_fail "other rows changed"; return 1; }
  [ "$(zx_display '#{cursor_y}')" = 7 ] || zx_fail "the cursor left row 8" || return 1

  # The reply is 5 Erlangs.
  zx_keys Enter
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys s
  zx_wait_for "What is the desired Grade of Service?" || return 1
  zx_keys .01 Enter
  zx_wait_row 17 "You will need 11 circuits for this traffic load." || return 1
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

zx_case "a long paste of escape sequences stays on its row and reads as 5" pasted_escapes_stay_on_the_row
zx_finish
