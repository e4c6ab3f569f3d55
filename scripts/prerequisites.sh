#!/usr/bin/env bash
# Checks the Debian packages a target needs, by set:
#   program  the program alone (make run, make install): the compiler, CMake,
#            Ninja and the program's own libraries, ncursesw, CLI11,
#            nlohmann-json and Boost (Boost.Math, header-only, for the engine);
#   package  the program and what `make package` uses: dpkg-shlibdeps;
#   all      (the default) everything the tests, CI and the developers'
#            targets need besides.
# As root a missing package is installed with apt-get; otherwise the one
# command that installs the set is printed and the check fails.
set -euo pipefail

set_name="${1:-all}"
program=(cmake ninja-build g++ make libncurses-dev libcli11-dev nlohmann-json3-dev libboost-dev)
# dpkg-dev: dpkg-shlibdeps, which finds the packages' dependencies;
# pybind11 and Python's headers: the Python module's package.
package=(dpkg-dev pybind11-dev python3-dev)
# clang, libclang-rt: fuzzing; clang-format and clang-tidy: make format and
# make tidy; GoogleTest, Google Benchmark; Boost.Math and MPFR: the
# high-precision references of the tests; tmux: the end-to-end tests;
# librsvg2-bin, fonts-dejavu-core, libtinyxml2-dev and libpng-dev: the chart
# tests render, parse and read back the SVG; man-db: the manual the README
# shows; lintian: CI checks the package; zsh and fish: the completion tests
# load their scripts; pybind11, Python's headers, NumPy and pytest: the Python
# module and its tests (pandas: a day's staffing as a DataFrame); pkg-config:
# the installed library's test.
tests=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-format
  clang-tidy libboost-math-dev libmpfr-dev libgmp-dev man-db librsvg2-bin fonts-dejavu-core
  libtinyxml2-dev libpng-dev lintian zsh fish pybind11-dev python3-dev python3-numpy
  python3-pytest python3-pandas pkg-config)
case "$set_name" in
  program) packages=("${program[@]}") ;;
  package) packages=("${program[@]}" "${package[@]}") ;;
  all) packages=("${program[@]}" "${package[@]}" "${tests[@]}") ;;
  *)
    echo "usage: $0 [program|package|all]" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null || true
  apt-get install -y -qq "${missing[@]}" >/dev/null
  exit 0
fi

echo "Missing packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install -y ${packages[*]}" >&2
exit 1
