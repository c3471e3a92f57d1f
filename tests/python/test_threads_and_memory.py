"""The engine runs without the interpreter's lock, so threads get the same answers in parallel,
and a run of calls (answers and refusals alike) keeps its memory."""

import threading
from concurrent.futures import ThreadPoolExecutor

import pytest

import padcalc


def monte_carlo(seed):
    design = padcalc.design(50, 75, 10, "pi", series="E24", tolerance=5, seed=seed)
    return design.tolerance.monte_carlo.attenuation_db.tolist()


def test_threads_give_the_answers_of_one_thread():
    seeds = list(range(1, 9))
    alone = [monte_carlo(seed) for seed in seeds]
    with ThreadPoolExecutor(max_workers=4) as pool:
        assert list(pool.map(monte_carlo, seeds)) == alone


def test_python_runs_while_the_engine_works():
    # With the lock held through the engine's call, this thread could not count at all while
    # the other one waits on a 200,000-trial Monte Carlo; without it, it counts all along.
    started, done = threading.Event(), threading.Event()

    def work():
        started.set()
        padcalc.design(50, 50, 10, tolerance=5, trials=200000)
        done.set()

    worker = threading.Thread(target=work)
    worker.start()
    started.wait()
    counted = 0
    while not done.is_set():
        counted += 1
    worker.join()
    assert counted > 1000


def resident_kib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    pytest.skip("no /proc/self/status")


def test_no_leak_over_100000_calls():
    # Answers, tables and refusals alike (a refusal leaves the engine as a reason, then a
    # ValueError). A leak of 16 bytes a call would grow the resident memory by 1.6 MB.
    def calls(n):
        for i in range(n):
            kind = i % 4
            if kind == 0:
                padcalc.minimum_loss(50, 75)
            elif kind == 1:
                padcalc.design(50, 75, 10, "pi", series="E24", power=1)
            elif kind == 2:
                try:
                    padcalc.design(50, 50, 10, series="E25")
                except ValueError:
                    pass
            elif i % 100 == 3:
                repr(padcalc.analyse(50, 50, t=(27, 24, 36)))
            else:
                try:
                    padcalc.analyse(50, 50, t=(27, 24))
                except ValueError:
                    pass

    calls(5000)  # the interpreter's and the allocator's own growth settles first
    before = resident_kib()
    calls(100000)
    grown = resident_kib() - before
    assert grown < 1024, f"resident memory grew {grown} KiB over 100,000 calls"
