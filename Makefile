# The two set-up commands: `make run` builds and starts the program, `make test`
# builds and runs every test. Both check the prerequisites first, each its own
# set (scripts/prerequisites.sh).
JOBS ?= $(shell nproc)
# make install PREFIX=DIR [DESTDIR=STAGE]: under STAGE/DIR, by GNUInstallDirs.
PREFIX ?= /usr/local
# What make install puts in place: the program, its manual and completions.
INSTALLED = zephrolantimax zx_manual zx_completions
# BENCH_QUICK=1: a few iterations of each benchmark, only to show they all run.
BENCH_QUICK ?=
export BENCH_QUICK

.PHONY: all prerequisites program build run test package debug asan asan-test fuzz bench format format-check tidy install clean

all: build

prerequisites:
	@scripts/prerequisites.sh

build: prerequisites
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# The program alone, in the release tree: a tree made here has no tests,
# which `make test` adds to it without building the program again.
program:
	@scripts/prerequisites.sh program
	@[ -f build/release/CMakeCache.txt ] || cmake --preset release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build --preset release -j $(JOBS) --target zephrolantimax

run: program
	@build/release/zephrolantimax

test: build
	@ctest --preset release

debug: prerequisites
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

asan: prerequisites
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

asan-test: asan
	@ctest --preset asan

# A short run of every fuzzer (clang, libFuzzer); FUZZ_SECONDS=n to change it.
fuzz: prerequisites
	@scripts/fuzz-smoke.sh

# Google Benchmark 1.7 takes the minimum time as a number of seconds.
bench: build
	@for b in build/release/bench/*_bench; do "$$b" $(if $(BENCH_QUICK),--benchmark_min_time=0.01); done
	@bench/cli_bench.sh build/release/zephrolantimax
	@bench/staff_bench.sh build/release/zephrolantimax
	@bench/plot_cli_bench.sh build/release/zephrolantimax
	@bench/terminal_bench.sh build/release/zephrolantimax
	@PYTHONPATH=build/release/python /usr/bin/python3 bench/python_sizing_bench.py build/release/zephrolantimax

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Changes nothing; fails on the first file that `make format` would change.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

tidy: prerequisites
	@cmake --preset debug >/dev/null
	@git ls-files 'src/*.cpp' 'fuzz/*.cpp' 'bench/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -p build/debug --quiet --extra-arg=-Wno-unknown-warning-option

# The prefix is the tree's own, so that the manual names the installed files.
install: program
	@cmake -DCMAKE_INSTALL_PREFIX="$(PREFIX)" build/release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target $(INSTALLED)
	@DESTDIR="$(DESTDIR)" cmake --install build/release

# The Debian packages, one .deb each in build/package/: the
# package preset (prefix /usr, no tests, no -Werror), then CPack.
package:
	@scripts/prerequisites.sh package
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)
	@cpack --preset package

clean:
	@rm -rf build
