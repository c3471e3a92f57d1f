#!/usr/bin/env python3
"""What the Python module costs: `import padcalc` in a fresh interpreter (beside numpy's own
import, which it needs, and scikit-rf's, which the first network adds), a design from Python
against padtool started as a program for the same request (CPU time, the fair clock on a shared
machine), a 10,000-trial Monte Carlo both ways, threads running Monte Carlo side by side, and
the resident memory over 100,000 calls.

    PYTHONPATH=build/python python3 bench/python_module_bench.py [build/padtool/padtool]

Not part of the test run; the figures depend on the machine and on what else it is doing.
"""

import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import padcalc

PADTOOL = sys.argv[1] if len(sys.argv) > 1 else "build/padtool/padtool"


def cpu_seconds():
    """CPU time of this process and of the programs it ran: on a busy machine the fair clock."""
    t = os.times()
    return t.user + t.system + t.children_user + t.children_system


def per_call(function, seconds=1.0):
    """The least mean CPU time of one call over a few rounds of about `seconds` each."""
    function()
    n = 1
    while True:
        start = cpu_seconds()
        for _ in range(n):
            function()
        spent = cpu_seconds() - start
        if spent > seconds / 5:
            break
        n *= 2
    best = spent / n
    for _ in range(4):
        start = cpu_seconds()
        for _ in range(n):
            function()
        best = min(best, (cpu_seconds() - start) / n)
    return best


def process(args):
    return lambda: subprocess.run([PADTOOL, *args, "--format", "json"], check=True,
                                  capture_output=True)


def fresh_import(statement, rounds=5):
    """The least wall and CPU time of a fresh interpreter that runs `statement` and ends, less
    the least of one that runs nothing: what the statement adds to a script's start."""

    def least(script):
        wall = cpu = float("inf")
        for _ in range(rounds):
            start, start_cpu = time.perf_counter(), cpu_seconds()
            subprocess.run([sys.executable, "-c", script], check=True)
            wall = min(wall, time.perf_counter() - start)
            cpu = min(cpu, cpu_seconds() - start_cpu)
        return wall, cpu

    empty_wall, empty_cpu = least("pass")
    wall, cpu = least(statement)
    return wall - empty_wall, cpu - empty_cpu


def resident_kib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def row(name, module_s, program_s=None):
    text = f"  {name:<40} {module_s * 1e6:>12.1f} us"
    if program_s is not None:
        text += f"  {program_s * 1e6:>12.1f} us  ({program_s / module_s:.0f}x)"
    print(text)


def main():
    print("Import in a fresh interpreter (beyond starting Python)")
    for name, statement in [
        ("import numpy", "import numpy"),
        ("import padcalc", "import padcalc"),
        ("import padcalc and a design", "import padcalc; padcalc.design(50, 75, 10)"),
        ("import padcalc and a first network",
         "import padcalc; padcalc.design(50, 75, 10).network('1MHz:1GHz')"),
    ]:
        wall, cpu = fresh_import(statement)
        print(f"  {name:<40} {wall * 1e3:>9.0f} ms wall {cpu * 1e3:>9.0f} ms CPU")
    print("CPU time per call")
    print(f"{'':42} {'from Python':>15} {'padtool process':>15}")
    cases = [
        ("T pad 50 to 75 ohm, 10 dB", lambda: padcalc.design(50, 75, 10, "t"),
         "design --source 50 --load 75 --loss 10 --pad t"),
        ("Pi pad 50 to 75 ohm, 10 dB", lambda: padcalc.design(50, 75, 10, "pi"),
         "design --source 50 --load 75 --loss 10 --pad pi"),
        ("T pad with E24 values", lambda: padcalc.design(50, 75, 10, series="E24"),
         "design --source 50 --load 75 --loss 10 --pad t --series E24"),
        ("Monte Carlo, 10,000 trials", lambda: padcalc.design(50, 75, 10, tolerance=5),
         "design --source 50 --load 75 --loss 10 --pad t --tolerance 5"),
        ("sweep of 201 points, 0603 parts",
         lambda: padcalc.design(50, 75, 10, package="0603", freq="1MHz:6GHz"),
         "design --source 50 --load 75 --loss 10 --pad t --package 0603 --freq 1MHz:6GHz"),
    ]
    for name, call, line in cases:
        row(name, per_call(call), per_call(process(line.split())))
    row("Monte Carlo, 10,000 trials, every trial", per_call(
        lambda: padcalc.design(50, 75, 10, tolerance=5, every_trial=True)))
    design = padcalc.design(50, 75, 10)
    row("network(), 201 points, as skrf.Network", per_call(
        lambda: design.network("1MHz:6GHz", package="0603")))
    listed = np.geomspace(1e6, 6e9, 201)
    row("network() at 201 listed frequencies", per_call(
        lambda: design.network(listed, package="0603")))
    row("minimum_loss(50, 75)", per_call(lambda: padcalc.minimum_loss(50, 75)))

    def carlo(seed):
        padcalc.design(50, 75, 10, tolerance=5, trials=100000, seed=seed)

    start = time.perf_counter()  # wall time: what threads save
    for seed in range(4):
        carlo(seed)
    alone = time.perf_counter() - start
    with ThreadPoolExecutor(max_workers=2) as pool:
        start = time.perf_counter()
        list(pool.map(carlo, range(4)))
        paired = time.perf_counter() - start
    print(f"  4 Monte Carlo runs of 100,000 trials: one thread {alone:.3f} s, two threads "
          f"{paired:.3f} s ({alone / paired:.2f}x on {os.cpu_count()} cores)")

    for _ in range(5000):
        padcalc.minimum_loss(50, 75)
    before = resident_kib()
    for i in range(100000):
        try:
            padcalc.design(50, 50, 10, series="E25" if i % 2 else "E24")
        except ValueError:
            pass
    print(f"  resident memory over 100,000 calls: {before} KiB before, "
          f"{resident_kib()} KiB after")


if __name__ == "__main__":
    main()
