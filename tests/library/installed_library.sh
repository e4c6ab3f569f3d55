#!/usr/bin/env bash
# Installs the build to a scratch prefix and builds the example program of
# examples/library against the installed tree only: once with CMake's
# find_package (shared and static), once with pkg-config; each must run and
# print the same lines. The Python module is imported from the prefix too.
#
#   tests/library/installed_library.sh BUILD_DIR SOURCE_DIR [PYTHON]
set -euo pipefail
build=$1
source=$2
python=${3:-python3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
# The build's own library folder: lib, or lib/<triplet> for the prefix /usr.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
libdir=${libdir:-lib}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in include/zephrolantimax/zephrolantimax.h include/zephrolantimax/models.h \
  include/zephrolantimax/errors.h include/zephrolantimax/version.h \
  include/zephrolantimax/staffing.h include/zephrolantimax/bandwidth.h \
  "$libdir/libzephrolantimax.so.1" "$libdir/libzephrolantimax.a" \
  "$libdir/pkgconfig/zephrolantimax.pc" "$libdir/cmake/Zephrolantimax/ZephrolantimaxConfig.cmake" \
  lib/python3/dist-packages/zephrolantimax/__init__.py \
  lib/python3/dist-packages/zephrolantimax/__init__.pyi; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
soname=$(objdump -p "$prefix/$libdir/libzephrolantimax.so" | awk '/SONAME/ {print $2}')
[ "$soname" = libzephrolantimax.so.1 ] || { echo "soname $soname" >&2; exit 1; }
# The shared library shows its public API only.
others=$(nm -DC --defined-only "$prefix/$libdir/libzephrolantimax.so" | awk '$2 == "T"' |
  grep -v ' zephrolantimax::' || true)
[ -z "$others" ] || { echo "exported beyond the API:" >&2; echo "$others" >&2; exit 1; }

expected="zephrolantimax 2.0.0
2000 E at 0.01: 2028 circuits (blocking 0.00986584265315739), 2027.43423324017 as a real count
B(10, 10) = 0.214582343107348
engset carried_load = 7.88396816844845
engset time_congestion = 0.0362599473598601
engset call_congestion = 0.0239417973567452
300 calls at 240 s, 80/20: 46 agents, service level 0.838789806060434, ASA 10.6316270320742 s
g729 on ethernet: 31.2 kbit/s a call
refused (gos): gos: 1.5 is refused: must be greater than 0 and less than 1"

check() {
  local what=$1 output
  output=$("${@:2}")
  if [ "$output" != "$expected" ]; then
    echo "$what printed:" >&2
    echo "$output" >&2
    exit 1
  fi
}

# The example's own copy, so that nothing of the source tree is in reach.
cp -r "$source/examples/library" "$scratch/example"
cmake -S "$scratch/example" -B "$scratch/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  >/dev/null
cmake --build "$scratch/cmake-build" >/dev/null
check "find_package (shared)" env LD_LIBRARY_PATH="$prefix/$libdir" "$scratch/cmake-build/size_trunks"
ldd "$scratch/cmake-build/size_trunks" | grep -q "$prefix/$libdir/libzephrolantimax.so.1"

sed -i 's/Zephrolantimax::zephrolantimax)/Zephrolantimax::zephrolantimax_static)/' \
  "$scratch/example/CMakeLists.txt"
cmake -S "$scratch/example" -B "$scratch/static-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  >/dev/null
cmake --build "$scratch/static-build" >/dev/null
check "find_package (static)" "$scratch/static-build/size_trunks"

# shellcheck disable=SC2046
c++ -o "$scratch/pc-build" "$scratch/example/main.cpp" \
  $(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs zephrolantimax)
check "pkg-config" env LD_LIBRARY_PATH="$prefix/$libdir" "$scratch/pc-build"

blocking=$(cd "$scratch" && PYTHONPATH="$prefix/lib/python3/dist-packages" "$python" -c \
  'import zephrolantimax as zx; print(zx.erlang_b.blocking(erlangs=10, circuits=10))')
[ "$blocking" = 0.21458234310734758 ] || { echo "python printed $blocking" >&2; exit 1; }
echo "installed library: 1 passed, 0 failed"
