#!/usr/bin/env bash
# The shell completions the program writes: the bash script loaded in bash,
# its completion function asked what it offers after the words typed so far;
# the zsh script loaded after compinit, the fish script parsed and asked by
# fish itself.
#
#   bash tests/cli/completion.sh PATH/TO/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
[ -x "$Z" ] || { echo "not an executable: $Z" >&2; exit 1; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-completion.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for shell in bash zsh fish; do
  "$Z" completion "$shell" >"$WORK/zephrolantimax.$shell" || fail "completion $shell: status $?"
done
"$Z" completion tcsh >/dev/null 2>&1
[ $? -eq 2 ] || fail "completion tcsh: not a usage error"

# The format names as the command's help gives them: {text,csv,...}.
formats=$("$Z" size --help | sed -n 's/.*--format FORMAT:{\([^}]*\)}.*/\1/p' | tr ',' ' ')
[ -n "$formats" ] || fail "size --help names no formats"

# What the bash completion offers for a command line whose last word is being
# typed: the words, sorted, on one line.
offered() {
  (
    cd "$WORK" || exit 1
    # shellcheck disable=SC1091 # written above
    source ./zephrolantimax.bash
    read -r -a COMP_WORDS <<<"$1"
    case "$1" in *" ") COMP_WORDS+=("") ;; esac
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#1}
    _zephrolantimax
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
  )
}

sorted() { printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'; }

touch "$WORK/day.csv" "$WORK/days.csv" "$WORK/other.txt"
# shellcheck disable=SC2086 # the names are words
cases=(
  # typed so far | offered
  "zephrolantimax si|size"
  "zephrolantimax size erlang-b --e|--erlangs"
  "zephrolantimax size erlang-b --format |$(sorted $formats)"
  "zephrolantimax size --format c|csv"
  "zephrolantimax pl|plot"
  "zephrolantimax plot |$(sorted blocking capacity service-level)"
  "zephrolantimax plot blocking erlang-b --format |$(sorted csv svg)"
  "zephrolantimax plot capacity --per|--per-circuit"
  "zephrolantimax convert 5 |$(sorted ccs erlangs minutes seconds)"
  "zephrolantimax staff --f|$(sorted --format --fractional)"
  "zephrolantimax staff --max-a|$(sorted --max-abandon-percent --max-asa)"
  "zephrolantimax size erlang-b --input da|$(sorted day.csv days.csv)"
  "zephrolantimax plot blocking erlang-b -o oth|other.txt"
  "zephrolantimax size erlang-b --gos |"
  "zephrolantimax completion |$(sorted bash fish zsh)"
  "zephrolantimax -|$(sorted -V -h --help --version)"
)
for c in "${cases[@]}"; do
  typed=${c%%|*}
  want=${c#*|}
  got=$(offered "$typed")
  [ "$got" = "$want" ] || fail "bash after '$typed': offered '$got', expected '$want'"
done

# Every command of the program's help is offered at the start.
got=$(offered "zephrolantimax ")
for command in $("$Z" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u); do
  case " $got " in *" $command "*) ;; *) fail "bash: the command $command is not offered" ;; esac
done

if command -v zsh >/dev/null; then
  zsh -c "autoload -U compinit && compinit -u && source '$WORK/zephrolantimax.zsh' &&
    [[ \${_comps[zephrolantimax]} == _zephrolantimax ]]" >"$WORK/zsh.log" 2>&1 ||
    fail "zsh: the script does not load: $(cat "$WORK/zsh.log")"
else
  fail "zsh is not installed (scripts/prerequisites.sh installs it)"
fi

if command -v fish >/dev/null; then
  fish -n "$WORK/zephrolantimax.fish" 2>"$WORK/fish.log" || fail "fish -n: $(cat "$WORK/fish.log")"
  asked() {
    fish -c "source '$WORK/zephrolantimax.fish'; complete -C '$1'" 2>&1 | cut -f1 | LC_ALL=C sort |
      tr '\n' ' ' | sed 's/ $//'
  }
  got=$(asked "zephrolantimax si")
  [ "$got" = size ] || fail "fish after 'zephrolantimax si': '$got'"
  got=$(asked "zephrolantimax size erlang-b --format ")
  [ "$got" = "$(sorted $formats)" ] || fail "fish after --format: '$got'"
  got=$(asked "zephrolantimax plot blocking --ret")
  [ "$got" = --retry-percent ] || fail "fish after 'plot blocking --ret': '$got'"
else
  fail "fish is not installed (scripts/prerequisites.sh installs it)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "completion: bash, zsh and fish"
