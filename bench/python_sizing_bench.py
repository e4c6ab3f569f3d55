"""Times 10^6 Erlang B sizings (0.001 to 1000 Erlangs in steps of 0.001 at a
grade of service of 0.01) from one NumPy array through the Python module,
against the same sizings by the plain recurrence loop users write in Python
(timed on every 100th load, 10^4 sizings, and given per sizing) and by the
command line (one process writing csv). The aim: at most 0.5 us a sizing
from Python; a full run that misses it exits 1. Not a test: run by `make
bench`; BENCH_QUICK=1 makes it one run of each, only to show it works.

    PYTHONPATH=build/release/python python3 bench/python_sizing_bench.py build/release/zephrolantimax
"""

import os
import subprocess
import sys
import time

import numpy

import zephrolantimax as zx

GOS = 0.01
AIM_NS = 500


def recurrence_size(load, gos):
    """The smallest n with B(n, load) <= gos, by B(n) = A B(n-1) / (n + A B(n-1))."""
    blocking = 1.0
    n = 0
    while blocking > gos:
        n += 1
        blocking = load * blocking / (n + load * blocking)
    return n


def best_of(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/release/zephrolantimax"
    quick = bool(os.environ.get("BENCH_QUICK"))
    runs = 1 if quick else 5
    loads = numpy.arange(1, 1_000_001) * 0.001

    module = best_of(runs, lambda: zx.erlang_b.size(erlangs=loads, gos=GOS))
    module_ns = module / loads.size * 1e9

    sample = loads[::100]
    plain = best_of(1 if quick else 3, lambda: [recurrence_size(a, GOS) for a in sample])
    plain_ns = plain / sample.size * 1e9
    ours = zx.erlang_b.size(erlangs=sample, gos=GOS)
    theirs = numpy.array([recurrence_size(a, GOS) for a in sample])
    differ = int(numpy.count_nonzero(ours != theirs))

    command = [program, "size", "erlang-b", "--erlangs", "0.001:1000:0.001", "--gos", str(GOS),
               "--format", "csv"]
    cli = best_of(1 if quick else 3, lambda: subprocess.run(
        command, stdout=subprocess.DEVNULL, check=True))
    cli_ns = cli / loads.size * 1e9

    print(f"Erlang B sizings, 0.001 to 1000 E at gos {GOS}:")
    print(f"  Python module, one array of 10^6: {module:.3f} s, {module_ns:.0f} ns a sizing "
          f"(aim: at most {AIM_NS} ns)")
    print(f"  plain Python recurrence, 10^4:    {plain:.3f} s, {plain_ns:.0f} ns a sizing "
          f"({plain_ns / module_ns:.0f} times slower; {differ} counts differ)")
    print(f"  command line, 10^6 as csv:        {cli:.3f} s, {cli_ns:.0f} ns a sizing")
    if module_ns > AIM_NS and not quick:
        print("  the module misses its aim", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
