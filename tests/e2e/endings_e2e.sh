# Every way the program can end gives the terminal back as it was: Q through
# the quit screen, the keys that make signals, and the signals a user or the
# system sends, the faults' among them. The status is 0 for Q and 128 + the
# signal's number otherwise, as a shell reports a death by that signal.
. "$(dirname "$0")/lib.sh"

# The title screen stands for four seconds before the main menu, and the
# quit screen for four before the end: the waits allow for both.

# at: where the program is when it is ended (title: during the title
# screen's pause, which reads no key; menu: the main menu waiting for a key;
# quit: during the quit screen's pause). how: key:NAME (tmux key name) or
# signal:NAME (kill).
ends_cleanly() {
  local name=$1 at=$2 how=$3 status=$4
  zx_start "$name" || return 1
  case $at in
    title) zx_wait_row 3 "Orlavine's" || return 1 ;;
    menu) zx_wait_row 2 " MAIN MENU " || return 1 ;;
    quit)
      zx_wait_row 2 " MAIN MENU " || return 1
      zx_keys q
      zx_wait_row 3 "Zephrolantimax is a product of" || return 1
      ;;
  esac
  case $how in
    key:*) zx_keys "${how#key:}" ;;
    signal:*) zx_signal "${how#signal:}" ;;
  esac
  [ "$how" = key:q ] && { zx_wait_row 3 "Zephrolantimax is a product of" || return 1; }
  zx_expect_status "$status" || return 1
  zx_expect_restored
}

#  name       at     how             status
cases=(
  "quit       menu   key:q           0"
  "ctrl-c     menu   key:C-c         130"
  "ctrl-bs    menu   key:C-\\        131"
  "sigterm    menu   signal:TERM     143"
  "sighup     menu   signal:HUP      129"
  "sigquit    menu   signal:QUIT     131"
  "sigsegv    menu   signal:SEGV     139"
  "sigabrt    menu   signal:ABRT     134"
  "sigusr1    menu   signal:USR1     138"
  "sigalrm    menu   signal:ALRM     142"
  "sigxcpu    menu   signal:XCPU     152"
  "sigrtmin   menu   signal:RTMIN+1  163"
  "title-int  title  signal:INT      130"
  "quit-term  quit   signal:TERM     143"
)
for row in "${cases[@]}"; do
  read -r name at how status <<<"$row"
  zx_case_bg "$how at the $at screen: status $status, the terminal as it was" \
    ends_cleanly "$name" "$at" "$how" "$status"
done

# Keys typed during the quit screen's pause, which reads none, are discarded
# as the program ends, by q or by a signal: the shell's read that follows
# gets nothing. how: q, or signal:NAME sent during the pause.
typed_keys_stay_behind() {
  local name=$1 how=$2
  zx_start_shell "$name" bash || return 1
  zx_shell_type "sh -c 'echo \$\$ >pid; exec \"\$0\" 2>stderr' '$ZX_PROGRAM'; read -t 3 -n 3 l; echo \"[\$l]\"" || return 1
  zx_wait_started || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  zx_keys q
  zx_wait_row 3 "Zephrolantimax is a product of" || return 1
  zx_keys x y z
  sleep 0.5
  case $how in signal:*) zx_signal "${how#signal:}" ;; esac
  local i
  for ((i = 0; i < 100; i++)); do
    zx_screen | grep -qxE '\[[a-z]*\]' && break
    sleep 0.1
  done
  zx_screen | grep -qx '\[\]' || zx_fail "the shell got the keys typed during the quit pause"
}
zx_case_bg "keys typed during the quit pause do not reach the shell after q" \
  typed_keys_stay_behind typed-q q
zx_case_bg "keys typed during the quit pause do not reach the shell after SIGTERM" \
  typed_keys_stay_behind typed-term signal:TERM
zx_finish
