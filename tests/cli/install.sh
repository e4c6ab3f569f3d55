#!/usr/bin/env bash
# The installed tree, as `make install` makes it (cmake --install with a
# prefix, and under DESTDIR): exactly the files below the prefix, nothing
# elsewhere; the program runs from there, man reads its manual, and the
# completion scripts load in their shells.
#
#   bash tests/cli/install.sh PATH/TO/BUILD/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
[ -x "$Z" ] || { echo "not an executable: $Z" >&2; exit 1; }
BUILD=$(dirname "$Z")
# The build's library folder (lib, or lib/<triplet> for the prefix /usr) and
# its configuration, as its CMake cache says.
LIBDIR=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$BUILD/CMakeCache.txt")
CONFIG=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$BUILD/CMakeCache.txt" | tr 'A-Z' 'a-z')
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-install.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Every file the prefix must hold, and no other.
expected() {
  {
    printf '%s\n' bin/zephrolantimax \
      share/bash-completion/completions/zephrolantimax \
      share/doc/zephrolantimax/CHANGELOG.md \
      share/doc/zephrolantimax/LICENSE \
      share/doc/zephrolantimax/README.md \
      share/fish/vendor_completions.d/zephrolantimax.fish \
      share/man/man1/zephrolantimax.1.gz \
      share/zsh/site-functions/_zephrolantimax
    (cd "$ROOT" && find docs examples -type f | sed 's|^|share/doc/zephrolantimax/|')
    # The library, its headers, its CMake package and pkg-config file.
    printf 'include/zephrolantimax/%s\n' bandwidth.h errors.h models.h staffing.h version.h \
      zephrolantimax.h
    printf "$LIBDIR/%s\n" libzephrolantimax.a libzephrolantimax.so libzephrolantimax.so.1 \
      libzephrolantimax.so.1.0.0 pkgconfig/zephrolantimax.pc \
      cmake/Zephrolantimax/ZephrolantimaxConfig.cmake \
      cmake/Zephrolantimax/ZephrolantimaxConfigVersion.cmake \
      cmake/Zephrolantimax/ZephrolantimaxTargets.cmake \
      "cmake/Zephrolantimax/ZephrolantimaxTargets-$CONFIG.cmake"
    # The Python module, as the build made it.
    if [ -d "$BUILD/python/zephrolantimax" ]; then
      (cd "$BUILD/python" && find zephrolantimax -type f ! -name '*.pyc' |
        sed 's|^|lib/python3/dist-packages/|')
      echo lib/python3/dist-packages/zephrolantimax/py.typed
    fi
  } | LC_ALL=C sort
}

# A tree listed as paths below top, sorted.
listed() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }

# With a prefix.
prefix="$WORK/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/log" 2>&1 || fail "install --prefix: $(cat "$WORK/log")"
if ! diff <(expected) <(listed "$prefix") >"$WORK/diff"; then
  fail "install --prefix: the tree differs from the list (< missing, > not expected):
$(cat "$WORK/diff")"
fi

# Under DESTDIR: the same tree below DESTDIR/PREFIX, and nothing beside it.
stage="$WORK/stage"
DESTDIR="$stage" cmake --install "$BUILD" --prefix /opt/zx >"$WORK/log" 2>&1 ||
  fail "install DESTDIR: $(cat "$WORK/log")"
if ! diff <(expected | sed 's|^|opt/zx/|') <(listed "$stage") >"$WORK/diff"; then
  fail "install DESTDIR: the tree differs from the list:
$(cat "$WORK/diff")"
fi

# What was installed works from where it is.
version=$("$prefix/bin/zephrolantimax" --version)
case "$version" in
  "zephrolantimax "[0-9]*.[0-9]*.[0-9]*) ;;
  *) fail "installed --version: $version" ;;
esac
if command -v man >/dev/null; then
  page=$(MANPATH="$prefix/share/man" MANWIDTH=80 man zephrolantimax 2>&1)
  for part in "$version" "EXIT STATUS" ENVIRONMENT FILES COPYRIGHT; do
    case "$page" in
      *"$part"*) ;;
      *) fail "man zephrolantimax: no $part: $(printf '%s\n' "$page" | head -3)" ;;
    esac
  done
fi
bash -c "source '$prefix/share/bash-completion/completions/zephrolantimax' && complete -p zephrolantimax" \
  >/dev/null 2>&1 || fail "the installed bash completion does not load"

[ "$failures" -eq 0 ] || exit 1
echo "install: every file in place, and no other"
