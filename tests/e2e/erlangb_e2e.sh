# The Erlang B analysis on the real program: 5 Erlangs at a specific grade of
# service of 0.01, printed to the file ZEPHROLANTIMAX_PRINTER names; the file
# then holds exactly the report.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/erlangb_report.sh"

specific_result_printed() {
  local report="$ZX_WORK/erlangb.prn"
  zx_start specific 80 25 "ZEPHROLANTIMAX_PRINTER=$report" || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys b
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys e
  zx_answer "What is the traffic load in Erlangs?" 5 || return 1
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys s
  zx_answer "What is the desired Grade of Service?" .01 || return 1
  zx_wait_row 17 "You will need 11 circuits for this traffic load." || return 1
  zx_keys p
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" || return 1
  cmp -s "$report" <(erlangb_five_erlangs_report) ||
    { diff <(erlangb_five_erlangs_report) "$report" >&2; zx_fail "the printed report differs"; return 1; }
  # Printing again appends the whole report after the first.
  zx_keys c
  zx_answer "What is the traffic load in Erlangs?" 5 || return 1
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys s
  zx_answer "What is the desired Grade of Service?" .01 || return 1
  zx_wait_row 17 "You will need 11 circuits" || return 1
  zx_keys p
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" || return 1
  cmp -s "$report" <(erlangb_five_erlangs_report; erlangb_five_erlangs_report) || zx_fail "the second report was not appended" || return 1
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

zx_case "an Erlang B result printed to a file" specific_result_printed
zx_finish
