# The Poisson analysis on the real program: a circuit table from calls entry,
# paged with C, then printed to the file ZEPHROLANTIMAX_PRINTER names.
. "$(dirname "$0")/lib.sh"

# 1000 calls in 1 day, 20 per cent in the busy hour, 3 minutes: 10 Erlangs.
# To a limit of 0.001 the table needs 0 to 22 circuits: three pages.
expected_report() {
  printf '\n'
  printf '%31sPoisson Analysis\n' ''
  printf '\n'
  printf '# of Calls =  1000%23sGOS limit = p.0010000\n' ''
  printf 'Days in Period =    1%20sTraffic load in Erlangs =  10.000\n' ''
  printf '%% of Calls in Busy Hour =  20%12sTraffic load in CCS =   360.000\n' ''
  printf 'Holding Time in Minutes =   3.00\n'
  printf '\n'
  printf '%32sTotal Load%9sTrunk Group\n' '' ''
  printf '%17sCircuit%11sCarried%4sGrade of Service\n' '' '' ''
  printf '\n'
  cat <<'ROWS'
                      0.           0.00000             1.00000
                      1.           0.00045             0.99995
                      2.           0.00499             0.99950
                      3.           0.02769             0.99723
                      4.           0.10336             0.98966
                      5.           0.29253             0.97075
                      6.           0.67086             0.93291
                      7.           1.30141             0.86986
                      8.           2.20221             0.77978
                      9.           3.32820             0.66718
                     10.           4.57930             0.54207
                     11.           5.83040             0.41696
                     12.           6.96776             0.30322
                     13.           7.91556             0.20844
                     14.           8.64464             0.13554
                     15.           9.16542             0.08346
                     16.           9.51260             0.04874
                     17.           9.72958             0.02704
                     18.           9.85722             0.01428
                     19.           9.92813             0.00719
                     20.           9.96546             0.00345
                     21.           9.98412             0.00159
                     22.           9.99300             0.00070
ROWS
  # The form feed and its line end close the report.
  printf '\f\n'
}

table_from_calls_paged_and_printed() {
  local report="$ZX_WORK/poisson.prn"
  zx_start table 80 25 "ZEPHROLANTIMAX_PRINTER=$report" || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys p
  zx_wait_row 2 " POISSON MENU " || return 1
  zx_keys c
  zx_wait_row 3 "Calculated From Calls" || return 1
  zx_answer "What are the total number of calls per period?" 1000 || return 1
  zx_answer "How many days are there per period?" 1 || return 1
  zx_answer "What percentage of calls occur during the busy hour?" 20 || return 1
  zx_wait_for "Seconds or Minutes?" || return 1
  zx_keys m
  zx_answer "What is the average call holding time in Minutes?" 3 || return 1
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys l
  zx_answer "What is the desired Grade of Service?" .001 || return 1

  zx_wait_row 25 " Continue  Exit " || return 1
  zx_row_is 4 "# of Calls =  1000                       GOS limit = p.0010000" || return 1
  zx_row_is 7 "Holding Time in Minutes =   3.00" || return 1
  zx_row_is 12 "                      0.           0.00000             1.00000" || return 1
  zx_row_is 22 "                     10.           4.57930             0.54207" || return 1
  zx_keys c
  zx_wait_row 12 "11." || return 1
  zx_row_is 22 "                     21.           9.98412             0.00159" || return 1
  zx_keys c
  zx_wait_row 23 "The analysis has reached the Grade of Service limit selected." || return 1
  zx_row_is 12 "                     22.           9.99300             0.00070" || return 1
  zx_row_is 13 "" || return 1
  zx_wait_row 25 " Print Table  Calculate Another  Exit " || return 1

  zx_keys p
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" || return 1
  [ -f "$report" ] || zx_fail "nothing was printed to $report" || return 1
  cmp -s "$report" <(expected_report) ||
    zx_fail "the printed report differs: $(diff <(expected_report) "$report" | head -20)" ||
    return 1

  zx_keys e
  zx_wait_row 2 " POISSON MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

zx_case "a Poisson table from calls entry, paged with C, printed to a file" \
  table_from_calls_paged_and_printed
zx_finish
