#!/usr/bin/env bash
# The example charts of docs/ never go stale: the plot commands of the
# README's Charts section (its sh block, which CI also runs as typed) are run
# with the program under test, and each chart they write must be the file of
# that name in docs/, byte for byte. Every docs/*.svg must be made by one.
#
#   bash tests/cli/docs_charts.sh PATH/TO/zephrolantimax
set -euo pipefail

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
cd "$(dirname "$0")/../.."

out=$(mktemp -d "${TMPDIR:-/tmp}/zx-docs-charts.XXXXXX")
trap 'rm -rf "$out"' EXIT

# The Charts section's sh block, its continued lines joined.
commands=$(awk '
  /^## / { inCharts = ($0 == "## Charts") }
  inCharts && /^```sh$/ { inBlock = 1; next }
  inBlock && /^```/ { inBlock = 0 }
  inBlock { print }
' README.md | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep 'zephrolantimax plot ' || true)
if [ -z "$commands" ]; then
  echo "docs_charts: no plot command in the README's Charts section" >&2
  exit 1
fi

failed=0
made=()
while IFS= read -r command; do
  # The README's program path becomes the program under test.
  command=${command//build\/release\/zephrolantimax/\"\$Z\"}
  if ! Z="$Z" out="$out" bash -euo pipefail -c "$command"; then
    echo "FAILED: $command" >&2
    failed=1
    continue
  fi
done <<<"$commands"

for chart in "$out"/*.svg; do
  name=$(basename "$chart")
  made+=("$name")
  if [ ! -f "docs/$name" ]; then
    echo "FAILED: the README makes $name, which docs/ does not hold" >&2
    failed=1
  elif ! cmp -s "$chart" "docs/$name"; then
    echo "FAILED: docs/$name is not what the README's command makes now; make it again:" >&2
    echo "  $(grep -F "/$name\"" <<<"$commands" | head -n 1)" >&2
    failed=1
  else
    echo "ok: docs/$name"
  fi
done
for doc in docs/*.svg; do
  name=$(basename "$doc")
  if [[ ! " ${made[*]} " == *" $name "* ]]; then
    echo "FAILED: no command of the README's Charts section makes docs/$name" >&2
    failed=1
  fi
done
exit "$failed"
