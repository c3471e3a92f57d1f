"""A design's network over frequency against the same pad that scikit-rf builds on its own from
its resistor and shunt elements with the same parasitics, and against the Touchstone file
padtool writes, read by scikit-rf."""

import re
import subprocess
import sys

import numpy as np
import pytest
import skrf

import padcalc

# The typical parasitics of a 0603 chip resistor, as the manual gives them.
L_0603, C_0603 = 0.5e-9, 0.05e-12


def part(ohms, henry, farad, f):
    """A chip resistor's impedance: R in series with L, the pair bridged by C."""
    w = 2 * np.pi * f
    return 1 / (1 / (ohms + 1j * w * henry) + 1j * w * farad)


def built_by_skrf(topology, ohms, f, henry, farad, z0):
    media = skrf.media.DefinedGammaZ0(skrf.Frequency.from_f(f, unit="hz"), z0=50)
    z = [part(r, henry, farad, f) for r in ohms]

    def series(impedance):
        return media.resistor(impedance)

    def shunt(impedance):
        return media.shunt(media.resistor(impedance) ** media.short())

    pads = {
        "T": lambda: series(z[0]) ** shunt(z[2]) ** series(z[1]),
        "Pi": lambda: shunt(z[0]) ** series(z[2]) ** shunt(z[1]),
        "L": lambda: series(z[0]) ** shunt(z[1]),
    }
    network = pads[topology]()
    network.renormalize(np.array(z0, dtype=float))
    return network


def assert_same_network(ours, theirs):
    """Equal to 1e-12 of the network's largest S-parameter, at every point."""
    assert np.array_equal(ours.f, theirs.f)
    np.testing.assert_allclose(np.real(ours.z0), np.real(theirs.z0), rtol=0, atol=0)
    scale = np.abs(theirs.s).max()
    np.testing.assert_allclose(ours.s, theirs.s, rtol=1e-12, atol=1e-12 * scale)


CASES = [
    # (design keywords, network keywords, parasitics L and C)
    (dict(source=50, load=50, loss=10), dict(package="0603"), (L_0603, C_0603)),
    (dict(source=50, load=75, loss=10), dict(package="0603"), (L_0603, C_0603)),
    (dict(source=50, load=75, loss=6, pad="pi", series="E24"),
     dict(parasitics={"L": 1.2e-9, "C": 0.2e-12}), (1.2e-9, 0.2e-12)),
    (dict(source=600, load=50, loss=20, pad="pi", series="E96", legs=1),
     dict(parasitics="L=0.7nH,C=0.06pF"), (0.7e-9, 0.06e-12)),
    (dict(source=75, load=50, loss="min", pad="l"), dict(package="ideal"), (0.0, 0.0)),
    (dict(source=50, load=50, loss=20, pad="t", series="E12"),
     dict(parasitics={"L": 0.3e-9}), (0.3e-9, 0.0)),
    # The standard values' trade and limit choose the parts the network is built of (24/20/30
    # for loss); power, heat, the check and the tolerance only add figures.
    (dict(source=50, load=50, loss=10, series="E24", prefer="loss", min_return_loss=20,
          power=1, rating=0.1, ambient=85, derating=(60, 150), rth=300, duty=50, reverse=True,
          check=True, tolerance=5, distribution="normal", trials=100),
     dict(package="0603"), (L_0603, C_0603)),
]  # fmt: skip


# A sweep of padtool's (START:STOP, 41 points) and frequencies of the caller's, uneven as a
# measurement's are: the network holds exactly those.
UNEVEN_HZ = np.array([1e3, 1.5e6, 7.77e6, 1.234567891e8, 9.99e8, 2.5e9, 2.5000001e9, 1.9e10])
SWEEPS = [("1MHz:20GHz", dict(points=41)), (UNEVEN_HZ, {})]


@pytest.mark.parametrize("frequency, options", SWEEPS, ids=["start-stop", "listed"])
@pytest.mark.parametrize("pad, sweep, parasitics", CASES, ids=lambda c: str(c))
def test_network_is_the_pad_scikit_rf_builds(pad, sweep, parasitics, frequency, options):
    design = padcalc.design(**pad)
    ours = design.network(frequency, **options, **sweep)
    if isinstance(frequency, np.ndarray):
        assert np.array_equal(ours.f, frequency)
    built = design.standard if "series" in pad else design
    ohms = [r.ohms for r in built.resistors]
    theirs = built_by_skrf(design.topology, ohms, ours.f, *parasitics, [pad["source"], pad["load"]])
    assert isinstance(ours, skrf.Network)
    assert ours.nports == 2
    assert_same_network(ours, theirs)


def test_frequencies_as_skrf_or_array_or_list_or_the_designs_own():
    design = padcalc.design(50, 75, 10, package="0805", freq="1MHz:1GHz", points=7)
    own = design.network()
    assert np.array_equal(own.f, design.frequency_response.frequency_hz)
    # The engine's own grid handed back gives the same network, bit for bit.
    assert_same_network(design.network(own.f, package="0805"), own)
    assert_same_network(design.network(own, package="0805"), own)
    grid = skrf.Frequency(1, 1000, 5, unit="mhz")
    assert np.array_equal(design.network(grid, package="0805").f, grid.f)
    listed = [1e6, 2e6, 7e6]
    assert np.array_equal(design.network(listed).f, listed)
    mine = padcalc.design(50, 75, 10, frequencies=np.array(listed), package="0805")
    assert np.array_equal(mine.frequency_response.frequency_hz, listed)
    assert mine.frequency_response.spacing == "listed"
    assert_same_network(mine.network(), design.network(listed, package="0805"))
    with pytest.raises(ValueError, match="no sweep"):
        padcalc.design(50, 50, 10).network()


@pytest.mark.parametrize(
    "frequency, options, error, words",
    [
        ([2e6, 1e6], {}, ValueError, "1e+06 Hz does not lie above the one before it, 2e+06 Hz"),
        ([1e6, 1e6], {}, ValueError, "does not lie above the one before it"),
        ([0.0, 1e6], {}, ValueError, "above 0 Hz"),
        ([1e6, 2e12], {}, ValueError, "above the highest frequency"),
        ([1e6, float("nan")], {}, ValueError, "'nan' is not a frequency"),
        ([], {}, ValueError, "--frequencies: an empty list"),
        (np.zeros((2, 2)), {}, ValueError, "shape"),
        ([1e6, 2e6], dict(points=3), ValueError, "--points spaces a --freq sweep"),
        # A frequency's text is read as padtool reads it.
        ([1e6, "2MHzz"], {}, ValueError, "--frequencies: '2MHzz' is not a frequency"),
        ([1e6, b"2MHz"], {}, TypeError, "expected a number"),
        (object(), {}, TypeError, "frequencies"),
        (np.array([1e6 + 1j]), {}, TypeError, "expected a number"),
    ],
    ids=str,
)
def test_frequencies_refused(frequency, options, error, words):
    with pytest.raises(error, match=re.escape(words)):
        padcalc.design(50, 75, 10).network(frequency, **options)


def test_band_optimised_network_is_its_own_build():
    design = padcalc.design(50, 50, 10, series="E24", package=("0402", "0603"),
                            freq="1MHz:6GHz", points=21, optimise="band")
    own = design.network()
    response = design.frequency_response
    assert np.array_equal(own.f, response.frequency_hz)
    assert np.array_equal(own.s[:, 1, 0], response.s21_re + 1j * response.s21_im)
    # Another sweep or other parts would search again and might build another pad.
    for change in (dict(frequency="1MHz:1GHz"), dict(package="0603"), dict(points=5)):
        with pytest.raises(ValueError, match="band-optimised design is built for its own"):
            design.network(**change)


def test_compensated_band_build_is_its_own_network():
    options = dict(pad="t", series="E24", package="0805", freq="10MHz:6GHz", points=61,
                   optimise="band")
    plain = padcalc.design(50, 50, 10, **options).band_design.best
    design = padcalc.design(50, 50, 10, compensate=True, **options)
    best = design.band_design.best
    assert not hasattr(plain, "capacitor_farad")
    assert 0.1e-12 <= best.capacitor_farad <= 10e-12 and best.capacitor_across == "R3"
    assert best.flat_up_to_hz > plain.flat_up_to_hz
    own = design.network()
    assert np.array_equal(own.s[:, 1, 0], design.frequency_response.s21_re
                          + 1j * design.frequency_response.s21_im)


def test_splitter_network_has_every_port():
    split = padcalc.splitter(50, 3)
    net = split.network("1MHz:1GHz", points=3)
    assert net.nports == 4 and net.name == "3-way splitter"
    assert np.array_equal(np.real(net.z0[0]), [50.0] * 4)
    # Each output a third of the input's voltage wave, at DC and (ideal parts) everywhere.
    np.testing.assert_allclose(np.abs(net.s[:, 1:, 0]), 1 / 3, rtol=1e-12)


def read_by_skrf(path):
    """The Touchstone file as scikit-rf reads it. Between unequal terminations padtool writes
    version 2.0, with each port's [Reference]. scikit-rf 0.15 stops at [Two-Port Data Order],
    whose 21_12 is the order it takes two-port data in anyway, so the line is left out for it;
    and its Network takes every port's reference from the option line, while its Touchstone
    reader has each port's own: the network is given those."""
    text = path.read_text()
    try:
        network = skrf.Network(str(path))
    except ValueError:
        order = re.search(r"^\[Two-Port Data Order\] 21_12\n", text, re.MULTILINE)
        if order is None:
            raise
        path = path.with_suffix(".older.s2p")
        path.write_text(text.replace(order.group(0), ""))
        network = skrf.Network(str(path))
    reference = getattr(skrf.io.touchstone.Touchstone(str(path)), "reference", None)
    if "[Reference]" in text and reference:
        network.z0 = np.array(reference, dtype=float)
    return network


# padtool's own choice of version (1.1 between equal terminations, 2.0 with each port's
# reference between unequal ones), and 1.1 renormalised to one reference, which every reader
# takes.
@pytest.mark.parametrize(
    "source, load, version",
    [(50, 50, []), (50, 75, []), (50, 75, ["--touchstone-version", "1", "--reference", "50"])],
    ids=["equal", "unequal", "unequal-1.1"],
)
def test_touchstone_file_of_padtool_is_the_modules_network(padtool, tmp_path, source, load,
                                                           version):
    args = f"design --source {source} --load {load} --loss 10 --pad t --series E24 " \
           f"--package 0603 --freq 1MHz:6GHz --points 21"
    padtool.table([*args.split(), "--touchstone", str(tmp_path / "pad.s2p"), *version])
    file = read_by_skrf(tmp_path / "pad.s2p")
    ours = padcalc.design(source, load, 10, series="E24").network(
        "1MHz:6GHz", points=21, package="0603"
    )
    if version:
        ours.renormalize(50)
    np.testing.assert_allclose(file.f, ours.f, rtol=1e-14)
    np.testing.assert_allclose(np.real(file.z0), np.real(ours.z0), rtol=0)
    np.testing.assert_allclose(file.s, ours.s, rtol=1e-12, atol=1e-14)


def test_without_scikit_rf_a_response_of_numpy_arrays():
    # A fresh interpreter in which scikit-rf cannot be imported.
    script = (
        "import sys; sys.modules['skrf'] = None\n"
        "import numpy as np, padcalc\n"
        "r = padcalc.design(50, 75, 10).network('1MHz:1GHz', points=3, package='0603')\n"
        "assert type(r) is padcalc.Response, type(r)\n"
        "assert r.s.shape == (3, 2, 2) and r.s.dtype == complex\n"
        "assert r.z0.tolist() == [50.0, 75.0] and r.f[0] == 1e6 and r.f[-1] == 1e9\n"
        "print(repr(r))\n"
    )
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("Response(T pad, 2 ports, 3 points")
    with_skrf = padcalc.design(50, 75, 10).network("1MHz:1GHz", points=3, package="0603")
    assert with_skrf.s.shape == (3, 2, 2)
