# The terminal going away under the program (its tmux server killed, as when
# a terminal window or an ssh connection closes) ends it at once, whether
# SIGHUP is at its default or ignored (nohup): it is gone within 2 s and has
# not spun on a dead terminal meanwhile.
. "$(dirname "$0")/lib.sh"

# how: kill-server (tmux closes its panes) or sigkill (the server dies at
# once; the kernel hangs the terminal up). at: menu (a blocking key read) or
# calculator (the calculator's key poll). statuses: those allowed; a SIGHUP
# at its default may arrive before or after the program sees the terminal
# gone, and either way ends it.
gone_at_once() {
  local name=$1 how=$2 hup=$3 at=$4 statuses=$5
  local env=()
  [ "$hup" = ignored ] && env=(ZX_IGNORE_SIGHUP=1)
  zx_start "$name" 80 25 "${env[@]}" || return 1
  zx_wait_row 2 " MAIN MENU " || return 1
  if [ "$at" = calculator ]; then
    zx_keys m
    zx_wait_row 2 " MISCELLANEOUS MENU " || return 1
    zx_keys p
    zx_wait_for " Quibbex " || return 1
  fi
  local server cpu_before started ended status cpu at_ns
  server=$(zx_display '#{pid}')
  cpu_before=$(zx_cpu_seconds) || return 1
  started=$(zx_now_ns)
  case $how in
    kill-server) zx_tmux kill-server ;;
    sigkill) kill -KILL "$server" ;;
  esac
  # The deadline of the wait is generous; the limit is checked on the time
  # the program ended, recorded beside it.
  ended=$(zx_wait_ended 10) || return 1
  read -r status cpu at_ns <<<"$ended"
  local took_ms=$(((at_ns - started) / 1000000))
  case " $statuses " in
    *" $status "*) ;;
    *) zx_fail "exit status $status, expected one of: $statuses" || return 1 ;;
  esac
  [ "$took_ms" -lt 2000 ] || zx_fail "it took $took_ms ms to end" || return 1
  awk -v a="$cpu_before" -v b="$cpu" 'BEGIN { exit !(b - a < 0.2) }' ||
    zx_fail "it used $cpu_before s of CPU before the terminal went and $cpu s in all"
}

#  name            how          SIGHUP   at          statuses
cases=(
  "menu-kill       kill-server  default  menu        1 129"
  "menu-kill-nohup kill-server  ignored  menu        1"
  "menu-sigkill    sigkill      default  menu        1 129"
  "nohup-sigkill   sigkill      ignored  menu        1"
  "calc-nohup      sigkill      ignored  calculator  1"
)
for row in "${cases[@]}"; do
  read -r name how hup at statuses <<<"$row"
  zx_case_bg "$how with SIGHUP $hup at the $at: gone within 2 s, without spinning" \
    gone_at_once "$name" "$how" "$hup" "$at" "$statuses"
done
zx_finish
