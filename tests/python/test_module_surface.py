"""What a user meets before the first figure: what `import padcalc` loads, the names it shows,
the word it gives in a Python it was not built for, and a design written out as JSON."""

import json
import os
import subprocess
import sys

import numpy as np
import pytest

import padcalc


def fresh(script, *flags):
    """A script run by a fresh interpreter like this one, the module's folder on its path."""
    env = {**os.environ, "PYTHONPATH": os.path.dirname(os.path.dirname(padcalc.__file__))}
    return subprocess.run([sys.executable, *flags, "-c", script], capture_output=True, text=True,
                          env=env, check=False)  # fmt: skip


# What a network needs and work at DC does not: seconds of loading for a design.
HEAVY = ["skrf", "scipy", "pandas", "matplotlib"]


def test_import_and_a_design_load_nothing_a_network_needs():
    done = fresh(
        "import sys, padcalc\n"
        "padcalc.design(50, 75, 10, series='E24', tolerance=1, trials=10, freq='1MHz:1GHz')\n"
        f"print([m for m in {HEAVY!r} if m in sys.modules])\n"
        "padcalc.design(50, 75, 10).network('1MHz:1GHz', points=3)\n"
        "print('skrf' in sys.modules)\n"
    )
    assert done.returncode == 0, done.stderr
    assert done.stdout.splitlines() == ["[]", "True"]


def test_dir_shows_what_the_module_offers():
    assert dir(padcalc) == sorted([*padcalc.__all__, "__version__"])
    for name in padcalc.__all__:
        assert getattr(padcalc, name) is not None


def test_a_python_without_the_builds_numpy_is_told_which_to_run():
    # -S leaves out the site's packages, numpy among them: a Python like a bare virtual
    # environment, or another interpreter first on the PATH.
    done = fresh("import padcalc", "-S")
    assert done.returncode != 0
    last = done.stderr.rstrip().splitlines()[-1]
    assert last.startswith("ImportError: padcalc cannot load in this Python (No module named "), last
    from padcalc import _interpreter

    assert os.path.isabs(_interpreter.EXECUTABLE) and "@" not in _interpreter.VERSION
    assert f"built for {_interpreter.EXECUTABLE} (Python {_interpreter.VERSION})" in last
    assert f"'{_interpreter.EXECUTABLE} -m venv --system-site-packages DIR'" in last


def test_the_build_names_this_python():
    from padcalc import _interpreter

    assert os.path.realpath(_interpreter.EXECUTABLE) == os.path.realpath(sys.executable) or (
        sys.prefix != sys.base_prefix  # a virtual environment made from it
    )
    assert _interpreter.VERSION.startswith("%d.%d." % sys.version_info[:2])


# Designs whose figures hold every kind of value: arrays of numbers and of switches, lists of
# groups, None, text.
DESIGNS = [
    lambda: padcalc.design(50, 75, 10, "pi", series="E24", tolerance=1, trials=20,
                           every_trial=True, freq="1MHz:1GHz", points=5, package="0603"),
    lambda: padcalc.design(50, 50, 10, series="E24", package=("0402", "0603"), freq="1MHz:6GHz",
                           points=5, optimise="band", compensate=True, power=1, ambient=85,
                           check=True),
    lambda: padcalc.splitter(50, 3, power="1W", rating=0.1, check=True),
]  # fmt: skip


@pytest.mark.parametrize("call", DESIGNS)
def test_a_design_writes_itself_as_json(call):
    design = call()
    # padtool's report, whole and to the last digit.
    assert json.loads(design.to_json()) == design.report
    assert json.loads(design.to_json(indent=2)) == design.report
    # The figures as the design's attributes name them, as plain values.
    plain = json.loads(json.dumps(design.as_dict()))
    assert padcalc.Figures(plain) == design
    assert plain["resistors"][0]["ohms"] == design.resistors[0].ohms
    if "tolerance" in design:
        carlo = plain["tolerance"]["monte_carlo"]
        assert carlo["attenuation_db"] == design.tolerance.monte_carlo.attenuation_db.tolist()
        assert np.array_equal(carlo["every_trial"]["attenuation_db"],
                              design.tolerance.monte_carlo.every_trial.attenuation_db)
