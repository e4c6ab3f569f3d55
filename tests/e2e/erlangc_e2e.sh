# The Erlang C analysis on the real program: a delay table from Erlangs with
# three thresholds, printed to the file ZEPHROLANTIMAX_PRINTER names, and a
# reverse calculation.
. "$(dirname "$0")/lib.sh"

# 2 Erlangs with the thresholds 0.1, 0.2 and 0.5: circuits 3 to 9.
expected_report() {
  printf '\n'
  printf '%30sErlang C Analysis\n' ''
  printf '\n'
  printf 'Traffic load in Erlangs =   2.000\n'
  printf 'Traffic load in CCS =    72.000\n'
  printf '\n'
  printf 'Cts  Pb Del  Av Del  Av Del%18sProb of Delay > t\n' ''
  printf '      > 0    All Cl  Cl Del |---------------------- t= ---------------------|\n'
  printf '%29s0.100  0.200  0.500\n' ''
  cat <<'ROWS'
  3  0.4444  0.4444  1.0000  0.402  0.364  0.270
  4  0.1739  0.0870  0.5000  0.142  0.117  0.064
  5  0.0597  0.0199  0.3333  0.044  0.033  0.013
  6  0.0180  0.0045  0.2500  0.012  0.008  0.002
  7  0.0048  0.0010  0.2000  0.003  0.002
  8  0.0011  0.0002  0.1667
  9  0.0002  0.0000  0.1429
ROWS
  # The form feed and its line end close the report.
  printf '\f\n'
}

delay_table_from_erlangs_printed() {
  local report="$ZX_WORK/erlangc.prn"
  zx_start table 80 25 "ZEPHROLANTIMAX_PRINTER=$report" || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys c
  zx_wait_row 2 " ERLANG C MENU " || return 1
  zx_keys e
  zx_wait_row 3 "Calculated From Erlangs" || return 1
  zx_answer "What is the traffic load in Erlangs?" 2 || return 1
  zx_wait_row 9 "You must now input choices for P(t)" || return 1
  zx_answer "What is the first value for t?" .1 || return 1
  zx_answer "What is the second value for t?" .2 || return 1
  zx_answer "What is the third value for t?" .5 || return 1
  zx_answer "What is the fourth value for t?" "" || return 1

  zx_wait_row 25 " Print Table  Calculate Another  Exit " || return 1
  zx_row_is 1 "───────────────────────────── Erlang C Analysis ───────────────────────────────" ||
    return 1
  zx_row_is 4 "Traffic load in Erlangs =   2.000" || return 1
  zx_row_is 8 "      > 0    All Cl  Cl Del ┌────────────────────── t= ─────────────────────┐" ||
    return 1
  zx_row_is 9 "                             0.100  0.200  0.500" || return 1
  zx_row_is 10 "  3  0.4444  0.4444  1.0000  0.402  0.364  0.270" || return 1
  zx_row_is 14 "  7  0.0048  0.0010  0.2000  0.003  0.002" || return 1
  zx_row_is 16 "  9  0.0002  0.0000  0.1429" || return 1
  zx_row_is 23 "                      The analysis has reached its limit." || return 1

  zx_keys p
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" || return 1
  [ -f "$report" ] || zx_fail "nothing was printed to $report" || return 1
  cmp -s "$report" <(expected_report) ||
    zx_fail "the printed report differs: $(diff <(expected_report) "$report" | head -20)" ||
    return 1

  zx_keys e
  zx_wait_row 2 " ERLANG C MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

reverse_calculation() {
  zx_start reverse 80 25 "ZEPHROLANTIMAX_PRINTER=$ZX_WORK/reverse.prn" || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys c
  zx_wait_row 2 " ERLANG C MENU " || return 1
  zx_keys r
  zx_wait_row 3 "Reverse Calculation" || return 1
  zx_answer "What is the multiple of the call holding time = t?" .1 || return 1
  zx_answer "What is the Probability of Delay > t?" .05 || return 1
  zx_answer "How many circuits are there?" 10 || return 1
  zx_wait_row 25 " Print  Calculate Another  Exit " || return 1
  zx_row_is 6 "t = 0.100" || return 1
  zx_row_is 7 "Delay > t = .0500" || return 1
  zx_row_is 8 "Number of Circuits =  10" || return 1
  zx_row_is 12 "      The number of Erlangs carried under these assumptions is   5.702" || return 1
  zx_row_is 14 "      The number of CCS carried under these assumptions is   205.272" || return 1
  zx_keys e
  zx_wait_row 2 " ERLANG C MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0
}

zx_case_bg "an Erlang C delay table from Erlangs with three thresholds, printed to a file" \
  delay_table_from_erlangs_printed
zx_case_bg "an Erlang C reverse calculation" reverse_calculation
zx_finish
