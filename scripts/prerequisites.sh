#!/usr/bin/env bash
# Checks what the build and the tests need. As root a missing Debian package is
# installed with apt-get; otherwise the one command that installs them all is
# printed and the check fails.
set -euo pipefail

# clang-format and clang-tidy: make format and make tidy; Boost and MPFR: the
# special functions of the engine and the high-precision references of the
# tests; librsvg2-bin, fonts-dejavu-core, libtinyxml2-dev and libpng-dev: the
# chart tests render, parse and read back the SVG; man-db: the manual the
# README shows; pybind11, Python's headers, NumPy and pytest: the Python module
# and its tests.
packages=(cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
  tmux clang libclang-rt-14-dev libcli11-dev nlohmann-json3-dev clang-format clang-tidy
  libboost-dev libboost-math-dev libmpfr-dev libgmp-dev man-db
  librsvg2-bin fonts-dejavu-core libtinyxml2-dev libpng-dev
  pybind11-dev python3-dev python3-numpy python3-pytest pkg-config)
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
