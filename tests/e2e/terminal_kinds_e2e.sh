# The screen on different kinds of terminal, in a UTF-8 locale and in C:
# every line, box and block character is drawn (as itself, from the
# terminal's line-drawing set, or as the ASCII stand-in where the set lacks
# it), never as a blank; bright colours are the terminal's bright colours
# where it has sixteen and bold where it has eight; blinking is blink; every
# cell is in the program's colours, none left in the terminal's own. With
# NO_COLOR there is no colour at all, and bold and reverse video keep hot
# letters, title bars and box headings apart from plain text.
. "$(dirname "$0")/lib.sh"

# The title screen stands for four seconds before the main menu: the waits
# allow for it.

# The title banner, as the program draws it: # a full block, _ a lower half
# block, ^ an upper half block; the first row from column 4, the rest from 8.
banner=(
  "____#### #### ###_ #  # ###_ _##_ #   _##_ #_  # ### # #_ _# _##_ #   #"
  "  _^ #    #  # #  # #  # #  # #   #  # #^_ #  #  # #^#^# #  # ^_ _^"
  " _^  ###  ###^ #### ###^ #  # #   #### # ^_#  #  # # ^ # ####  _#_"
  "_^   #    #    #  # # ^_ #  # #   #  # #  ^#  #  # #   # #  # _^ ^_"
  "#### #### #    #  # #  # ^##^ ### #  # #   #  #  # #   # #  # #   #"
)

# Glyphs as the terminal must show them: G[name] for the box characters and
# blocks, by locale and terminal.
set_glyphs() {
  local lang=$1 term=$2
  declare -gA G
  if [ "$lang" = C.UTF-8 ]; then
    G=([dh]=═ [dv]=║ [tl]=╔ [tr]=╗ [bl]=╚ [br]=╝ [full]=█ [lower]=▄ [upper]=▀)
  else
    # The line-drawing set has one weight of line and one block, which a set
    # without it (xterm's) leaves to curses' ASCII stand-in.
    G=([dh]=─ [dv]=│ [tl]=┌ [tr]=┐ [bl]=└ [br]=┘ [full]=█)
    local acsc
    acsc=$(tput -T "$term" acsc)
    local i has_block=0
    for ((i = 0; i < ${#acsc}; i += 2)); do [ "${acsc:i:1}" = 0 ] && has_block=1; done
    [ "$has_block" = 1 ] || G[full]='#'
    G[lower]=${G[full]} G[upper]=${G[full]}
  fi
}

# Colour expectations by depth (16, 8 or none): C[role]="FG BG ATTRS".
set_colours() {
  declare -gA C
  case $1 in
    16) C=([rule]="1 0 -" [bar]="0 7 -" [hot]="15 0 -" [text]="2 0 -" [banner]="14 0 -"
           [heading]="11 0 k") ;;
    8) C=([rule]="1 0 -" [bar]="0 7 -" [hot]="7 0 b" [text]="2 0 -" [banner]="6 0 b"
          [heading]="3 0 bk") ;;
    none) C=([rule]="d d -" [bar]="d d r" [hot]="d d b" [text]="d d -" [banner]="d d b"
             [heading]="d d bk") ;;
  esac
}

# Expectation lines: ROW FROM TO ROLE GLYPH (GLYPH * for any; SP a blank).
expect() { echo "$@" >>"$ZX_DIR/expected"; }

expect_banner() {
  local i row col c glyph sketch
  for i in "${!banner[@]}"; do
    row=$((8 + i)) col=$((i == 0 ? 4 : 8)) sketch=${banner[i]}
    for ((c = 0; c < ${#sketch}; c++)); do
      case ${sketch:c:1} in
        '#') glyph=${G[full]} ;;
        _) glyph=${G[lower]} ;;
        ^) glyph=${G[upper]} ;;
        *) glyph=SP ;;
      esac
      expect $row $((col + c)) $((col + c)) banner "$glyph"
    done
  done
}

expect_main_menu() {
  expect 2 1 33 rule "${G[dh]}"
  expect 2 34 44 bar '*'
  expect 2 45 79 rule "${G[dh]}"
  expect 25 1 79 rule "${G[dh]}"
  expect 9 31 47 text '*'
  expect 9 48 48 hot B
}

expect_box() {
  expect 7 22 22 rule "${G[tl]}"
  expect 7 23 55 rule "${G[dh]}"
  expect 7 56 56 rule "${G[tr]}"
  local row
  for ((row = 8; row <= 14; row++)); do
    expect $row 22 22 rule "${G[dv]}"
    expect $row 56 56 rule "${G[dv]}"
  done
  expect 15 22 22 rule "${G[bl]}"
  expect 15 23 55 rule "${G[dh]}"
  expect 15 56 56 rule "${G[br]}"
  expect 9 31 47 heading '*'
}

# Lists every cell that is not as expected, and with colour every cell in
# the terminal's own colours. (tmux does not show a cell cleared in a
# background colour, so blanks are judged only where captured.) Prints
# nothing if all is well.
check_cells() {
  local depth=$1
  local colours
  colours=$(for role in "${!C[@]}"; do echo "$role ${C[$role]}"; done)
  LC_ALL=C awk -v depth="$depth" -v colours="$colours" '
    function attrs(a) { gsub(/a/, "", a); return a == "" ? "-" : a }
    BEGIN {
      n = split(colours, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], f, " "); fg[f[1]] = f[2]; bg[f[1]] = f[3]; at[f[1]] = f[4] }
    }
    FNR == NR { for (c = $2; c <= $3; c++) { role[$1 "," c] = $4; glyph[$1 "," c] = $5 } next }
    {
      key = $1 "," $2; seen[key] = 1
      # (A blank cleared on a terminal that erases in the background colour
      # keeps the default foreground, which does not show.)
      if (depth != "none" && (($3 == "d" && $6 != "SP") || $4 == "d"))
        bad[++nbad] = key ": in the terminal'"'"'s own colours (" $3 " on " $4 ")"
      if (depth == "none" && ($3 != "d" || $4 != "d"))
        bad[++nbad] = key ": coloured " $3 " on " $4 " without colour"
      if (!(key in role)) next
      r = role[key]
      if (glyph[key] != "*" && $6 != glyph[key]) bad[++nbad] = key ": " $6 " where " glyph[key] " belongs"
      if ($3 != fg[r] || $4 != bg[r] || attrs($5) != at[r])
        bad[++nbad] = key ": " $3 " on " $4 " " attrs($5) " for " r ", not " fg[r] " on " bg[r] " " at[r]
    }
    END {
      for (key in role) if (!(key in seen)) bad[++nbad] = key ": blank, not written"
      for (i = 1; i <= nbad && i <= 12; i++) print bad[i]
      if (nbad > 12) print "... " nbad " cells in all"
    }' "$ZX_DIR/expected" "$ZX_DIR/cells"
}

# Until the screen is as expected. It may be caught half drawn: only the
# same faults twice running fail.
wait_as_expected() {
  local what=$1 depth=$2 i problems before=""
  for ((i = 0; i < 50; i++)); do
    zx_cells >"$ZX_DIR/cells"
    problems=$(check_cells "$depth")
    [ -z "$problems" ] && { rm -f "$ZX_DIR/expected"; return 0; }
    [ "$problems" = "$before" ] && break
    before=$problems
    sleep 0.2
  done
  zx_fail "the $what is not drawn as it must be:"$'\n'"$problems"
}

drawn_right() {
  local name=$1 term=$2 lang=$3 depth=$4
  local env=(TERM="$term" LANG="$lang" ZEPHROLANTIMAX_PRINTER=/nonexistent/directory/report)
  [ "$depth" = none ] && env+=(NO_COLOR=1)
  zx_start "$name" 80 25 "${env[@]}" || return 1
  set_glyphs "$lang" "$term"
  set_colours "$depth"

  zx_wait_row 3 "Orlavine's" || return 1
  expect_banner
  wait_as_expected "title screen" "$depth" || return 1

  zx_wait_row 2 " MAIN MENU " || return 1
  expect_main_menu
  wait_as_expected "main menu" "$depth" || return 1

  # A message box: the printer is a file that cannot be made.
  zx_keys b
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys e
  zx_wait_for "What is the traffic load in Erlangs?" || return 1
  zx_keys 5 Enter
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys s
  zx_wait_for "What is the desired Grade of Service?" || return 1
  zx_keys .01 Enter
  zx_wait_for "You will need" || return 1
  zx_keys p
  zx_wait_row 9 "PRINTER NOT READY" || return 1
  expect_box
  wait_as_expected "message box" "$depth"
}

#  name        TERM           LANG     colours
cases=(
  "tmux-utf8   tmux-256color  C.UTF-8  16"
  "tmux-c      tmux-256color  C        16"
  "screen-utf8 screen         C.UTF-8  8"
  "screen-c    screen         C        8"
  "xterm-utf8  xterm          C.UTF-8  8"
  "xterm-c     xterm          C        8"
  "linux-utf8  linux          C.UTF-8  8"
  "linux-c     linux          C        8"
  "mono-utf8   tmux-256color  C.UTF-8  none"
  "mono-c      xterm          C        none"
)
for row in "${cases[@]}"; do
  read -r name term lang depth <<<"$row"
  zx_case_bg "TERM $term, LANG $lang$([ "$depth" = none ] && echo ", NO_COLOR"): drawn whole, colours as the terminal has them" \
    drawn_right "$name" "$term" "$lang" "$depth"
done
zx_finish
