"""Bad requests: what padtool refuses raises ValueError with padtool's own one-line reason
(without its name), a wrong type raises TypeError, and no answer holds a NaN or an infinity."""

import math
import types

import numpy as np
import pytest

import padcalc

# (the module's call, padtool's command line for the same request)
REFUSED = [
    (lambda: padcalc.design(0.5, 50, 10), "design --source 0.5 --load 50 --loss 10"),
    (lambda: padcalc.design(50, 2e12, 10), "design --source 50 --load 2000000000000 --loss 10"),
    # An integer too large for any double reaches padtool as its digits, not lost on the way.
    (lambda: padcalc.design(10**400, 50, 10), f"design --source {10**400} --load 50 --loss 10"),
    (lambda: padcalc.design(50, 50, 1e-9), "design --source 50 --load 50 --loss 1e-09"),
    (lambda: padcalc.design(50, 50, 81), "design --source 50 --load 50 --loss 81"),
    (lambda: padcalc.design(50, 50, "lots"), "design --source 50 --load 50 --loss lots"),
    (lambda: padcalc.design(float("nan"), 50, 10), "design --source nan --load 50 --loss 10"),
    (lambda: padcalc.design(50, float("inf"), 10), "design --source 50 --load inf --loss 10"),
    (lambda: padcalc.design(50, 50, 10, "x"), "design --source 50 --load 50 --loss 10 --pad x"),
    (
        lambda: padcalc.design(50, 75, 10, "bridged-t"),
        "design --source 50 --load 75 --loss 10 --pad bridged-t",
    ),
    (
        lambda: padcalc.design(50, 50, 10, series="E25"),
        "design --source 50 --load 50 --loss 10 --series E25",
    ),
    (lambda: padcalc.design(50, 50, 10, legs=2), "design --source 50 --load 50 --loss 10 --legs 2"),
    (
        lambda: padcalc.design(50, 50, 10, series="E24", legs=3),
        "design --source 50 --load 50 --loss 10 --series E24 --legs 3",
    ),
    (
        lambda: padcalc.design(50, 50, 10, "l", match="middle"),
        "design --source 50 --load 50 --loss 10 --pad l --match middle",
    ),
    (
        lambda: padcalc.design(50, 50, 10, tolerance=-1),
        "design --source 50 --load 50 --loss 10 --tolerance -1",
    ),
    (
        lambda: padcalc.design(50, 50, 10, tolerance=5, trials=0),
        "design --source 50 --load 50 --loss 10 --tolerance 5 --trials 0",
    ),
    (
        lambda: padcalc.design(50, 50, 10, power="lots"),
        "design --source 50 --load 50 --loss 10 --power lots",
    ),
    (
        lambda: padcalc.design(50, 50, 10, rating=-1),
        "design --source 50 --load 50 --loss 10 --rating -1",
    ),
    (
        lambda: padcalc.design(50, 50, 10, freq="6GHz:1MHz"),
        "design --source 50 --load 50 --loss 10 --freq 6GHz:1MHz",
    ),
    (
        lambda: padcalc.design(50, 50, 10, freq="1MHz:6GHz", points=1),
        "design --source 50 --load 50 --loss 10 --freq 1MHz:6GHz --points 1",
    ),
    (
        lambda: padcalc.design(50, 50, 10, freq="1MHz:6GHz", package="9999"),
        "design --source 50 --load 50 --loss 10 --freq 1MHz:6GHz --package 9999",
    ),
    (
        lambda: padcalc.design(50, 50, 10).network("1MHz:6GHz", parasitics={"L": -1e-9}),
        "design --source 50 --load 50 --loss 10 --freq 1MHz:6GHz --parasitics L=-1nH",
    ),
    (
        lambda: padcalc.design(50, 50, 10, series="E24", prefer="cost"),
        "design --source 50 --load 50 --loss 10 --series E24 --prefer cost",
    ),
    (
        lambda: padcalc.design(50, 50, 10, min_return_loss=0),
        "design --source 50 --load 50 --loss 10 --min-return-loss 0",
    ),
    (
        lambda: padcalc.design(50, 50, 10, min_return_loss=101, check=True),
        "design --source 50 --load 50 --loss 10 --min-return-loss 101 --check",
    ),
    (
        lambda: padcalc.design(50, 50, 10, tolerance=5, distribution="gauss"),
        "design --source 50 --load 50 --loss 10 --tolerance 5 --distribution gauss",
    ),
    (
        lambda: padcalc.design(50, 50, 10, ambient=85),
        "design --source 50 --load 50 --loss 10 --ambient 85",
    ),
    (
        lambda: padcalc.design(50, 50, 10, rating=0.1, ambient=155),
        "design --source 50 --load 50 --loss 10 --rating 0.1 --ambient 155",
    ),
    (
        lambda: padcalc.design(50, 50, 10, rating=0.1, ambient="hot"),
        "design --source 50 --load 50 --loss 10 --rating 0.1 --ambient hot",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", ambient=85, derating=(155, 70)),
        "design --source 50 --load 50 --loss 10 --package 0603 --ambient 85 --derating 155:70",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", ambient=85, derating="70"),
        "design --source 50 --load 50 --loss 10 --package 0603 --ambient 85 --derating 70",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", ambient=25, rth=-1),
        "design --source 50 --load 50 --loss 10 --package 0603 --ambient 25 --rth -1",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", ambient=25, duty=0),
        "design --source 50 --load 50 --loss 10 --package 0603 --ambient 25 --duty 0",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", ambient=25, duty=101),
        "design --source 50 --load 50 --loss 10 --package 0603 --ambient 25 --duty 101",
    ),
    (
        lambda: padcalc.design(50, 50, 10, package="0603", duty=50),
        "design --source 50 --load 50 --loss 10 --package 0603 --duty 50",
    ),
    (
        lambda: padcalc.analyse(50, 50, t=(27, 27, 36), rating=1, reverse=True),
        "analyse --source 50 --load 50 --t 27,27,36 --rating 1 --reverse",
    ),
    (
        lambda: padcalc.design(50, 50, 10, freq="1MHz:1GHz", optimise="band"),
        "design --source 50 --load 50 --loss 10 --freq 1MHz:1GHz --optimise band",
    ),
    (
        lambda: padcalc.design(50, 50, 10, series="E24", optimise="band"),
        "design --source 50 --load 50 --loss 10 --series E24 --optimise band",
    ),
    (
        lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", optimise="flat"),
        "design --source 50 --load 50 --loss 10 --series E24 --freq 1MHz:1GHz --optimise flat",
    ),
    (
        lambda: padcalc.design(50, 50, 10, freq="1MHz:1GHz", package=("0402", "0603")),
        "design --source 50 --load 50 --loss 10 --freq 1MHz:1GHz --package 0402,0603",
    ),
    (
        lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", optimise="band",
                               package=("0402", "9999")),
        "design --source 50 --load 50 --loss 10 --series E24 --freq 1MHz:1GHz "
        "--optimise band --package 0402,9999",
    ),
    (lambda: padcalc.analyse(50, 50), "analyse --source 50 --load 50"),
    (lambda: padcalc.analyse(50, 50, t=(1, 2)), "analyse --source 50 --load 50 --t 1,2"),
    (
        lambda: padcalc.analyse(50, 50, t=(1, 2, 3), pi=(1, 2, 3)),
        "analyse --source 50 --load 50 --t 1,2,3 --pi 1,2,3",
    ),
    # Texts go to the engine as they are, and bad ones are refused in its words.
    (lambda: padcalc.design("50", "2k2k", 10), "design --source 50 --load 2k2k --loss 10"),
    (lambda: padcalc.design("50m", 50, 10), "design --source 50m --load 50 --loss 10"),
    (lambda: padcalc.design("0R5", 50, 10), "design --source 0R5 --load 50 --loss 10"),
    (lambda: padcalc.design(50, 50, 10, tolerance="five%"),
     "design --source 50 --load 50 --loss 10 --tolerance five"),
    (lambda: padcalc.design(50, 50, 10, tolerance="60%"),
     "design --source 50 --load 50 --loss 10 --tolerance 60"),
    (lambda: padcalc.design(50, 50, 10, min_return_loss="20ohm", check=True),
     "design --source 50 --load 50 --loss 10 --min-return-loss 20ohm --check"),
    (lambda: padcalc.analyse(50, 50, t=(27, "24kk", 36)),
     "analyse --source 50 --load 50 --t 27,24kk,36"),
    (lambda: padcalc.analyse(50, 50, t="27,24"), "analyse --source 50 --load 50 --t 27,24"),
    (lambda: padcalc.splitter("1mohm", 2), "splitter --impedance 1mohm --ways 2"),
    (lambda: padcalc.minimum_loss(50, "lots"), "analyse --source 50 --load lots --t 1,1,1"),
    (lambda: padcalc.splitter(50, 17), "splitter --impedance 50 --ways 17"),
    (lambda: padcalc.splitter(0, 2), "splitter --impedance 0 --ways 2"),
    (lambda: padcalc.minimum_loss(50, 0.1), "analyse --source 50 --load 0.1 --t 1,1,1"),
    (lambda: padcalc.series("E25"), "design --source 50 --load 50 --loss 10 --series E25"),
]


@pytest.mark.parametrize("call, line", REFUSED, ids=[line for _, line in REFUSED])
def test_refused_request_raises_padtools_reason(padtool, call, line):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == padtool.refusal(line.split())


# (the call, what its ValueError says): what padtool would take but a call of the module
# does not, and why.
MODULE_REFUSES = [
    # A design is one pad and one attenuation, however the several are written.
    (lambda: padcalc.design(50, 50, 10, "t,pi"), "pad: one pad per design, not 't,pi'"),
    (lambda: padcalc.design(50, 50, 10, "all"), "pad: one pad per design, not 'all'"),
    (lambda: padcalc.design(50, 50, 10, ["t", "pi"]), r"pad: one pad per design, not \['t', "),
    (lambda: padcalc.design(50, 50, 10, ("pi", "pi")), "call design\\(\\) once for each"),
    (lambda: padcalc.design(50, 50, 10, []), "pad: one pad per design, not \\[\\]"),
    (lambda: padcalc.design(50, 50, "10:20:5"), "loss: one attenuation per design"),
    # A tolerance written as a fraction would be a part a hundred times finer.
    (lambda: padcalc.design(50, 50, 10, tolerance=0.05),
     "tolerance: 0.05 is in percent: 5 for 5 %; .* takes its unit, '0.05%'"),
    (lambda: padcalc.analyse(50, 50, t=(27, 27, 36), tolerance=0.1), "'0.1%'"),
    (lambda: padcalc.splitter(50, 2, tolerance=0.49999), "in percent"),
]  # fmt: skip


@pytest.mark.parametrize("call, reason", MODULE_REFUSES)
def test_requests_the_module_itself_refuses(call, reason):
    with pytest.raises(ValueError, match=reason):
        call()


def test_a_tolerance_is_a_number_of_percent_or_its_text(padtool):
    # Half a percent and up as a bare number; any tolerance with its unit.
    assert padcalc.design(50, 50, 10, tolerance=0.5).tolerance.corners == padcalc.design(
        50, 50, 10, tolerance="0.5%").tolerance.corners
    fine = padcalc.design(50, 50, 10, tolerance="0.05%", trials=10).tolerance
    assert fine == padcalc.design(50, 50, 10, tolerance="0.05", trials=10).tolerance
    # 0.05 % of a 10 dB pad moves its attenuation by thousandths of a dB.
    assert 0 < fine.corners.attenuation_db.high - fine.corners.attenuation_db.low < 0.01


def test_optimise_is_also_spelt_optimize():
    asked = dict(series="E24", package=("0402", "0603"), freq="1MHz:6GHz", points=5)
    assert padcalc.design(50, 50, 10, optimize="band", **asked) == padcalc.design(
        50, 50, 10, optimise="band", **asked)
    with pytest.raises(TypeError, match="both optimise and optimize"):
        padcalc.design(50, 50, 10, optimise="band", optimize="band", **asked)


WRONG_TYPES = [
    lambda: padcalc.design(b"50", 50, 10),
    lambda: padcalc.design(50, None, 10),
    lambda: padcalc.design(True, 50, 10),
    lambda: padcalc.design(50, 50, [10]),
    lambda: padcalc.design(50, 50, 10, 1),
    lambda: padcalc.design(50, 50, 10, series=24),
    lambda: padcalc.design(50, 50, 10, series="E24", legs=2.0),
    lambda: padcalc.design(50, 50, 10, trials=1e4, tolerance=5),
    lambda: padcalc.design(50, 50, 10, freq=1e9),
    lambda: padcalc.design(50, 50, 10, freq="1MHz:1GHz", linear="yes"),
    lambda: padcalc.design(50, 50, 10, parasitics={"R": 1.0}),
    lambda: padcalc.design(50, 50, 10, parasitics=0.5e-9),
    lambda: padcalc.design(50, 50, 10, flatness=0.1),
    lambda: padcalc.design(50, 50, 10, bogus=1),
    lambda: padcalc.design(50, 50, 10, series="E24", prefer=0),
    lambda: padcalc.design(50, 50, 10, check="yes"),
    lambda: padcalc.design(50, 50, 10, check=1),
    lambda: padcalc.design(50, 50, 10, tolerance=[5]),
    lambda: padcalc.design(50, 50, 10, pad=[1]),
    lambda: padcalc.design(50, 50, 10, min_return_loss=b"20dB"),
    lambda: padcalc.design(50, 50, 10, tolerance=5, distribution=["normal"]),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=[85]),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=True),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, derating=155),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, derating=(70, "155")),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, derating=[70, 155]),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, rth=None, duty=b"50"),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, rth=(550,)),
    lambda: padcalc.design(50, 50, 10, rating=1, ambient=85, reverse="load"),
    lambda: padcalc.analyse(50, 50, t=(27, 27, 36), prefer="loss"),
    lambda: padcalc.analyse(50, 50, t=(27, 27, 36), optimise="band"),
    lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", optimise=True),
    lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", package=["0402", 603]),
    lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", package=b"0402"),
    lambda: padcalc.design(50, 50, 10, series="E24", freq="1MHz:1GHz", package={"0402": 1}),
    lambda: padcalc.analyse(50, 50, t=(27, b"24", 36)),
    lambda: padcalc.analyse(50, 50, t=(27, None, 36)),
    lambda: padcalc.splitter(50, 2.0),
    lambda: padcalc.splitter([50], 2),
    lambda: padcalc.series(24),
    # A keyword the vocabulary does not have, or has for another command only.
    lambda: padcalc.design(50, 50, 10, los=6),
    lambda: padcalc.analyse(50, 50, t=(27, 27, 36), loss=10),
    lambda: padcalc.design(50, 50, 10).network(object()),
    lambda: padcalc.design(50, 50, 10).network("1MHz:1GHz", points="many"),
]


@pytest.mark.parametrize("call", WRONG_TYPES)
def test_wrong_type_raises_type_error(call):
    with pytest.raises(TypeError):
        call()


def numbers_of(value):
    if isinstance(value, dict) or hasattr(value, "items"):
        for v in value.values():
            yield from numbers_of(v)
    elif isinstance(value, (tuple, list)):
        for v in value:
            yield from numbers_of(v)
    elif isinstance(value, np.ndarray):
        yield from value.ravel().tolist()
    elif isinstance(value, (int, float)):
        yield value


# Requests at the edges of what padtool computes: every figure stays a finite number.
EDGES = [
    lambda: padcalc.design(1, 1e12, "min", "l"),
    lambda: padcalc.design(1, 1e12, 80, "pi", series="E192", tolerance=50, trials=100,
                           every_trial=True),
    lambda: padcalc.design(1, 1e12, "min", "l", tolerance=50, trials=100, every_trial=True,
                           frequencies=[1e-3, 1.0, 1e12], parasitics="L=1uH,C=1nF"),
    lambda: padcalc.design(50, 5000, 10),
    lambda: padcalc.design(50, 50, 0.001, series="E6", power="1mW", rating="0.001mW"),
    lambda: padcalc.analyse(50, 50, t=(0.00001, 1e12, 0.00001), power=1e6),
    lambda: padcalc.analyse(1e12, 1, l=(1e12, 1e-5), tolerance=50, trials=10, every_trial=True),
    lambda: padcalc.splitter(1e12, 16, series="E24", legs=2, tolerance=10, trials=10),
    # Heat at the edges: a part next to its maximum, none of the film's resistance to the air,
    # a sliver of a duty cycle, the least rating and the most power.
    lambda: padcalc.design(1, 1e12, "min", "l", power=1e6, rating="0.001mW", ambient=154.999,
                           rth=0, duty=1e-9, reverse=True, check=True, min_return_loss=100),
    lambda: padcalc.analyse(50, 50, t=(0.00001, 1e12, 0.00001), power="1mW", package="2512",
                            ambient=-55, derating=(-60, 300), rth=1e5, check=True),
    lambda: padcalc.splitter(1, 16, tolerance=50, distribution="normal", trials=10,
                             every_trial=True, power=1e6, rating=1e6, ambient=0, check=True),
]


@pytest.mark.parametrize("call", EDGES)
def test_no_figure_is_nan_or_infinite(call):
    design = call()
    assert all(math.isfinite(x) for x in numbers_of(design))
    repr(design)


# A value of the wrong Python type for each kind of option in padtool's request vocabulary (for
# an option Python takes in forms of its own, only a value of no form at all).
WRONG_FOR_KIND = {
    "number": [10.0],
    "word": 1,
    "words": 1,
    "numbers": 1.0,
    "range": 1.0,
    "flag": "yes",
    "text": 1,
}

# A call of each command, with what it cannot do without.
BASE = {
    "design": (padcalc.design, dict(source=50, load=50, loss=10)),
    "analyse": (padcalc.analyse, dict(source=50, load=50, t=(27, 27, 36))),
    "splitter": (padcalc.splitter, dict(impedance=50, ways=2)),
    # A measured 10 dB T as an skrf.Network has it: f, s and z0.
    "diagnose": (
        padcalc.diagnose,
        dict(
            network=types.SimpleNamespace(
                f=np.array([1e6, 2e6, 3e6]),
                s=np.tile(np.array([[0.0, 0.316], [0.316, 0.0]], dtype=complex), (3, 1, 1)),
                z0=np.full((3, 2), 50.0),
            ),
            source=50,
            load=50,
            t=(26, 26, 35),
        ),
    ),
}

# diagnose's measurement is its network: an skrf.Network or a file's name.
PYTHON_OPTIONS = [
    o
    for o in padcalc._request.vocabulary()["options"]
    if padcalc._kinds.offered(o) and o["name"] != "measurement"
]


@pytest.mark.parametrize("option", PYTHON_OPTIONS, ids=lambda o: o["name"])
def test_every_option_refuses_a_wrong_type_with_type_error(option):
    function, base = BASE[option["commands"][0]]
    keyword = option["name"].replace("-", "_")
    wrong = [object()]
    if option["name"] not in padcalc._kinds.OWN:
        wrong.append(WRONG_FOR_KIND[option["kind"]])
    # optimize is optimise, and refused by that name.
    named = "optimise" if keyword == "optimize" else keyword
    for value in wrong:
        with pytest.raises(TypeError, match=f"^{named}: expected "):
            function(**{**base, keyword: value})
