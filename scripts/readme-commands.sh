#!/usr/bin/env bash
# Runs the commands README.md gives, as a reader types them after the two
# set-up commands, so that none of them can go stale:
#   - every ```sh block, as one bash script that must succeed (the set-up
#     block itself, `make run` and `make test`, is left to .ci/run, which
#     runs the program's start and quit in tmux and the tests);
#   - every ```console block: each "$ " line is run and must print exactly
#     the lines that follow it.
# README.md is the only list of the commands; this script knows none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# README.md cut into blocks: block.N.sh or block.N.console.
awk -v dir="$work" '
  /^```(sh|console)$/ { kind = substr($0, 4); n++; file = dir "/block." n "." kind; next }
  /^```/ { file = ""; next }
  file != "" { print > file }
' README.md

status=0
shopt -s nullglob
for block in "$work"/block.*.sh; do
  commands=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$block")
  if [ "$commands" = $'make run\nmake test' ]; then continue; fi
  echo "README: running $(grep -c . "$block") lines of a sh block" >&2
  if ! bash -euo pipefail "$block" </dev/null >"$block.out" 2>&1; then
    echo "README: this sh block failed:" >&2
    sed 's/^/  | /' "$block" >&2
    tail -n 20 "$block.out" | sed 's/^/  > /' >&2
    status=1
  fi
done

for block in "$work"/block.*.console; do
  # One file per "$ " command: the command line, then what it must print.
  rm -f "$work"/step.*
  awk -v dir="$work" '
    /^\$ / { n++; print substr($0, 3) > (dir "/step." n ".command"); printf "" > (dir "/step." n ".expected"); next }
    n > 0 { print > (dir "/step." n ".expected") }
  ' "$block"
  for command_file in "$work"/step.*.command; do
    expected=${command_file%.command}.expected
    echo "README: \$ $(cat "$command_file")" >&2
    if ! bash -euo pipefail "$command_file" </dev/null >"$work/got" 2>&1 ||
      ! cmp -s "$expected" "$work/got"; then
      echo "README: \"\$ $(cat "$command_file")\" does not print what the README shows:" >&2
      diff "$expected" "$work/got" | sed 's/^/  /' >&2 || true
      status=1
    fi
  done
done

exit "$status"
