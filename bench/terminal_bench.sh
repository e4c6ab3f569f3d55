#!/usr/bin/env bash
# What the terminal backend costs, measured on the real program in a detached
# tmux window of 80 x 25: the time from start until the title screen is on the
# terminal, the bytes of a full repaint (the main menu after the title), the
# bytes a refused key at the main menu writes (only the bell), and the
# resident memory at the main menu.
#   bench/terminal_bench.sh [path-to-zephrolantimax]
set -euo pipefail
program=$(realpath "${1:-build/release/zephrolantimax}")
work=$(mktemp -d)
socket="zx-bench-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
out="$work/out"
: >"$out"

size() { stat -c %s "$out"; }
wait_for() {
  local i
  for ((i = 0; i < 2000; i++)); do
    tmux -L "$socket" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.005
  done
  echo "timed out waiting for $1" >&2
  exit 1
}

# The window starts paused so the output is recorded from the first byte.
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "read -r _ </dev/tty; exec env TERM=tmux-256color LANG=C.UTF-8 '$program'"
tmux -L "$socket" pipe-pane -o "cat >>'$out'"
start=$(date +%s%N)
tmux -L "$socket" send-keys Enter
wait_for "Orlavine's"
titled=$(date +%s%N)
title_bytes=$(size)
wait_for " MAIN MENU "
sleep 0.2
menu_bytes=$(($(size) - title_bytes))
pid=$(tmux -L "$socket" display-message -p '#{pane_pid}')
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
before=$(size)
tmux -L "$socket" send-keys 7
sleep 0.3
refused=$(($(size) - before))

echo "start to title screen shown: $(((titled - start) / 1000000)) ms (includes tmux's own latency)"
echo "full repaint (main menu over the title): $menu_bytes bytes"
echo "refused key at the main menu: $refused byte(s) written"
echo "resident memory at the main menu: $rss kB"
