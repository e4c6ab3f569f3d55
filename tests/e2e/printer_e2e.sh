# Printer faults on the real program: a FIFO that nobody reads, /dev/full and
# a spooler that fails in its several ways each show PRINTER NOT READY in
# time, over the printing notice that stays on the screen meanwhile; once the
# cause is fixed, P prints the whole report after every earlier one.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/erlangb_report.sh"

# The not-ready time is 10 s; the FIFO case waits it out once.
NOT_READY_WITHIN=13


# From the main menu to the Erlang B result for 5 Erlangs at 0.01.
to_result() {
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys b
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys e
  zx_answer "What is the traffic load in Erlangs?" 5 || return 1
  zx_wait_for "Limit or a Specific probability?" || return 1
  zx_keys s
  zx_answer "What is the desired Grade of Service?" .01 || return 1
  zx_wait_row 17 "You will need 11 circuits for this traffic load."
}

# P, and the printer box within NOT_READY_WITHIN seconds. In the printer box
# the old box still stands when P is pressed, so the attempt is known by
# MARKER, a file the fake lp makes when it starts.
expect_not_ready() {
  local marker=${1:-} start=$SECONDS i
  rm -f "$marker"
  zx_keys p
  if [ -n "$marker" ]; then
    for ((i = 0; i < 50; i++)); do
      [ -e "$marker" ] && break
      sleep 0.1
    done
    [ -e "$marker" ] || { zx_fail "P started no new printout"; return 1; }
    sleep 0.5
  fi
  zx_wait_for "PRINTER NOT READY" "$NOT_READY_WITHIN" || return 1
  kill -0 "$(zx_pid)" 2>/dev/null || { zx_fail "the program has died"; return 1; }
  echo "    not ready after $((SECONDS - start)) s" >&2
  # The box answers keys: another key is refused and the box stays.
  zx_keys x
  sleep 0.3
  zx_wait_for "PRINTER NOT READY" 2
}

# P in the printer box, the cause fixed: the whole report is printed and
# REPORT holds the earlier report and then it.
expect_printed_after() {
  local report=$1
  zx_keys p
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" 5 || return 1
  cmp -s "$report" <(printf 'earlier report\n'; erlangb_five_erlangs_report) ||
    { diff <(printf 'earlier report\n'; erlangb_five_erlangs_report) "$report" >&2
      zx_fail "the report after the earlier one is not whole"; return 1; }
}

finish_run() {
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

fifo_nobody_reads() {
  local dir="$ZX_WORK/fifo" fifo holder
  mkdir -p "$dir"
  fifo="$dir/printer"
  mkfifo "$fifo"
  # Held open for reading by a process that never reads, and filled.
  sleep 120 <>"$fifo" &
  holder=$!
  timeout 2 cat /dev/zero >"$fifo" 2>/dev/null
  zx_start fifo 80 25 "ZEPHROLANTIMAX_PRINTER=$fifo" || { kill "$holder"; return 1; }
  to_result || { kill "$holder"; return 1; }
  local start=$SECONDS
  zx_keys p
  # The notice stays on a live screen while the program waits.
  zx_wait_for "PRINTING IS IN PROGRESS" 2 || { kill "$holder"; return 1; }
  zx_wait_for "PRINTER NOT READY" "$NOT_READY_WITHIN" || { kill "$holder"; return 1; }
  local waited=$((SECONDS - start))
  [ "$waited" -ge 8 ] || { kill "$holder"; zx_fail "not ready after $waited s, before the wait"; return 1; }
  echo "    not ready after $waited s" >&2
  # The printer is fixed: a report file in the FIFO's place.
  kill "$holder"
  rm -f "$fifo"
  printf 'earlier report\n' >"$fifo"
  expect_printed_after "$fifo" || return 1
  finish_run
}

full_device() {
  local dir="$ZX_WORK/full"
  mkdir -p "$dir"
  ln -s /dev/full "$dir/printer"
  zx_start full 80 25 "ZEPHROLANTIMAX_PRINTER=$dir/printer" || return 1
  to_result || return 1
  expect_not_ready || return 1
  printf 'earlier report\n' >"$dir/report.prn"
  ln -sfn "$dir/report.prn" "$dir/printer"
  expect_printed_after "$dir/report.prn" || return 1
  finish_run
}

# A fake lp in a directory of its own at the front of PATH; its body is
# replaced between the attempts.
fake_lp() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1/lp"
  chmod 755 "$1/lp"
}

spooler_faults() {
  local dir="$ZX_WORK/lp" path
  mkdir -p "$dir/bin"
  printf 'earlier report\n' >"$dir/spooled"
  # No lp at all, unless the system has one of its own.
  path="$dir/bin:$PATH"
  zx_start lp 80 25 "PATH=$path" "ZEPHROLANTIMAX_PRINTER=lp" || return 1
  to_result || return 1
  if PATH=$path command -v lp >/dev/null; then
    fake_lp "$dir/bin" "touch '$dir/started'; exit 1"
    expect_not_ready "$dir/started" || return 1
  else
    expect_not_ready || return 1
  fi
  fake_lp "$dir/bin" "touch '$dir/started'
echo 'lp: Error - no default destination available.' >&2; exit 1"
  expect_not_ready "$dir/started" || return 1
  fake_lp "$dir/bin" "touch '$dir/started'; cat >/dev/null
echo 'lp: The printer or class does not exist.' >&2; exit 1"
  expect_not_ready "$dir/started" || return 1
  # Ends before it reads a byte: the rest of the job meets a closed pipe.
  fake_lp "$dir/bin" "touch '$dir/started'; exec 0<&-; exit 1"
  expect_not_ready "$dir/started" || return 1
  fake_lp "$dir/bin" "cat >>'$dir/spooled'"
  expect_printed_after "$dir/spooled" || return 1
  finish_run
}

refused_destination() {
  local dir="$ZX_WORK/refused"
  mkdir -p "$dir/bin"
  fake_lp "$dir/bin" "touch '$dir/ran'; cat >/dev/null"
  zx_start refused 80 25 "PATH=$dir/bin:$PATH" "ZEPHROLANTIMAX_PRINTER=lp:-oraw" || return 1
  to_result || return 1
  expect_not_ready || return 1
  [ ! -e "$dir/ran" ] || zx_fail "lp was run for the destination -oraw" || return 1
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

# A process that is gone, or a zombie nobody reaps any more.
process_gone() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  case $stat in *") Z "*) return 0 ;; esac
  return 1
}

# A spooler that hangs with a child of its own, in its own process group, is
# ended with the program when a signal ends it during the printout.
spooler_ends_with_the_program() {
  local name=$1 how=$2 status=$3 dir="$ZX_WORK/$1-lp" i lp child
  mkdir -p "$dir/bin"
  fake_lp "$dir/bin" "echo \$\$ >'$dir/lp.pid'; sleep 120 & echo \$! >'$dir/child.new'
mv '$dir/child.new' '$dir/child.pid'; wait"
  zx_start "$name" 80 25 "PATH=$dir/bin:$PATH" "ZEPHROLANTIMAX_PRINTER=lp" || return 1
  to_result || return 1
  zx_keys p
  for ((i = 0; i < 50; i++)); do
    [ -s "$dir/child.pid" ] && break
    sleep 0.1
  done
  [ -s "$dir/child.pid" ] || { zx_fail "lp did not start"; return 1; }
  lp=$(cat "$dir/lp.pid")
  child=$(cat "$dir/child.pid")
  case $how in
    key:*) zx_keys "${how#key:}" ;;
    signal:*) zx_signal "${how#signal:}" ;;
  esac
  zx_expect_status "$status" || { kill -KILL "$lp" "$child" 2>/dev/null; return 1; }
  for ((i = 0; i < 20; i++)); do
    process_gone "$lp" && process_gone "$child" && break
    sleep 0.1
  done
  if ! process_gone "$lp" || ! process_gone "$child"; then
    kill -KILL "$lp" "$child" 2>/dev/null
    zx_fail "lp ($lp) or its child ($child) outlived the program"
    return 1
  fi
  zx_expect_restored
}

# Ctrl-Z while lp takes its time stops the program at once; fg finishes the
# printout.
suspended_during_printout() {
  local dir="$ZX_WORK/suspend-lp" i start took
  mkdir -p "$dir/bin"
  fake_lp "$dir/bin" "touch '$dir/started'; sleep 4; cat >'$dir/spooled'"
  zx_start_shell suspend-lp bash "PATH=$dir/bin:$PATH" "ZEPHROLANTIMAX_PRINTER=lp" || return 1
  zx_shell_run || return 1
  to_result || return 1
  zx_keys p
  for ((i = 0; i < 50; i++)); do
    [ -e "$dir/started" ] && break
    sleep 0.1
  done
  [ -e "$dir/started" ] || { zx_fail "lp did not start"; return 1; }
  zx_wait_for "PRINTING IS IN PROGRESS" 2 || return 1
  start=$(zx_now_ns)
  zx_keys C-z
  zx_wait_prompt || return 1
  took=$((($(zx_now_ns) - start) / 1000000))
  echo "    stopped after $took ms" >&2
  [ "$took" -lt 2000 ] || { zx_fail "Ctrl-Z took $took ms to stop the program"; return 1; }
  zx_shell_type fg
  zx_wait_for "OUTPUT HAS BEEN SPOOLED" 15 || return 1
  cmp -s "$dir/spooled" <(erlangb_five_erlangs_report) || { zx_fail "the report is not whole"; return 1; }
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_wait_prompt
}

# A printer setting that names the program's own terminal is not ready and
# says why; nothing is written over the screen.
own_terminal_refused() {
  local name=$1 setting=$2
  zx_start "$name" 80 25 "ZEPHROLANTIMAX_PRINTER=$setting" || return 1
  to_result || return 1
  zx_keys p
  zx_wait_for "PRINTER NOT READY" 5 || return 1
  zx_wait_row 11 "The printer setting names the" 2 || return 1
  zx_wait_row 12 "terminal the program runs on" 2 || return 1
  zx_row 17 | grep -qF "You will need 11 circuits for this traffic load." ||
    zx_fail "the result screen is not left as it was" || return 1
  ! zx_screen | grep -qF "Total Load" || zx_fail "the report was written on the screen" || return 1
  zx_keys e
  zx_wait_row 2 " ERLANG B MENU " || return 1
  zx_keys m
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_expect_status 0 || return 1
  zx_expect_restored
}

zx_case_bg "Ctrl-C during a printout ends the hanging lp and its child too" \
  spooler_ends_with_the_program lp-int key:C-c 130
zx_case_bg "SIGTERM during a printout ends the hanging lp and its child too" \
  spooler_ends_with_the_program lp-term signal:TERM 143
zx_case_bg "Ctrl-Z during a printout stops at once; fg finishes it" suspended_during_printout
zx_case_bg "/dev/tty as printer: not ready, the screen kept" own_terminal_refused tty /dev/tty
zx_case_bg "/dev/stdout (the pty) as printer: not ready, the screen kept" \
  own_terminal_refused stdout /dev/stdout
zx_case_bg "a FIFO nobody reads: not ready after the wait, then printed whole" fifo_nobody_reads
zx_case_bg "/dev/full: not ready at once, then printed whole" full_device
zx_case_bg "lp missing, without a destination, unknown queue, ending early, then working" spooler_faults
zx_case_bg "a destination that lp could take for an option is refused" refused_destination
zx_finish
