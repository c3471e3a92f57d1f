"""A design's network over frequency against the same pad that scikit-rf builds on its own from
its resistor and shunt elements with the same parasitics, and against the Touchstone file
padtool writes, read by scikit-rf."""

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
]  # fmt: skip


@pytest.mark.parametrize("pad, sweep, parasitics", CASES, ids=lambda c: str(c))
def test_network_is_the_pad_scikit_rf_builds(pad, sweep, parasitics):
    design = padcalc.design(**pad)
    ours = design.network("1MHz:20GHz", points=41, **sweep)
    built = design.standard if "series" in pad else design
    ohms = [r.ohms for r in built.resistors]
    theirs = built_by_skrf(design.topology, ohms, ours.f, *parasitics, [pad["source"], pad["load"]])
    assert isinstance(ours, skrf.Network)
    assert ours.nports == 2
    assert_same_network(ours, theirs)


def test_frequencies_as_skrf_or_array_or_the_designs_own():
    design = padcalc.design(50, 75, 10, package="0805", freq="1MHz:1GHz", points=7)
    own = design.network()
    assert np.array_equal(own.f, design.frequency_response.frequency_hz)
    log = design.network(np.geomspace(1e6, 1e9, 7), package="0805")
    assert_same_network(log, own)
    linear = design.network(skrf.Frequency(1, 1000, 5, unit="mhz"), package="0805")
    np.testing.assert_allclose(linear.f, np.linspace(1e6, 1e9, 5), rtol=1e-15)
    with pytest.raises(ValueError, match="spaced evenly"):
        design.network([1e6, 2e6, 7e6])
    with pytest.raises(ValueError, match="no freq"):
        padcalc.design(50, 50, 10).network()
    with pytest.raises(TypeError, match="frequency"):
        design.network(object())


def test_splitter_network_has_every_port():
    split = padcalc.splitter(50, 3)
    net = split.network("1MHz:1GHz", points=3)
    assert net.nports == 4
    assert np.array_equal(np.real(net.z0[0]), [50.0] * 4)
    # Each output a third of the input's voltage wave, at DC and (ideal parts) everywhere.
    np.testing.assert_allclose(np.abs(net.s[:, 1:, 0]), 1 / 3, rtol=1e-12)


@pytest.mark.parametrize("source, load", [(50, 50), (50, 75)])
def test_touchstone_file_of_padtool_is_the_modules_network(padtool, tmp_path, source, load):
    args = f"design --source {source} --load {load} --loss 10 --pad t --series E24 " \
           f"--package 0603 --freq 1MHz:6GHz --points 21"
    padtool.table([*args.split(), "--touchstone", str(tmp_path / "pad.s2p")])
    try:
        file = skrf.Network(str(tmp_path / "pad.s2p"))
    except Exception as error:  # scikit-rf 0.15 reads Touchstone 1.1 only
        pytest.skip(f"scikit-rf {skrf.__version__} cannot read padtool's file: {error}")
    ours = padcalc.design(source, load, 10, series="E24").network(
        "1MHz:6GHz", points=21, package="0603"
    )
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
