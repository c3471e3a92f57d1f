"""Exact resistive attenuators and matching pads: padtool's engine in Python.

padcalc designs T, Pi, bridged-T, H, O and L pads and resistive splitters between a source and
a load resistance, analyses networks you have built, chooses standard resistor values, works
out the power in each resistor and the spread that tolerances give, and sweeps a pad built of
real chip parts over frequency. Every figure is computed by the same engine as the ``padtool``
program, with the same digits; this module only asks and reads.

    >>> import padcalc
    >>> pad = padcalc.design(50, 75, 10, series="E24")
    >>> pad.resistors[0].ohms, pad.standard.resistors[0].label
    (18.077962819923414, '16')
    >>> pad.network("1MHz:6GHz", package="0603")       # an skrf.Network, ports at 50 and 75 ohm

Functions: :func:`design`, :func:`analyse`, :func:`splitter`, :func:`minimum_loss`,
:func:`series`. Each keyword is one of padtool's long options (``return_loss_limit`` for
``--return-loss-limit``); see ``man padtool`` for every option's meaning and range.

Errors: a request padtool refuses raises ValueError with padtool's one-line reason (without the
program's name); an argument of the wrong Python type raises TypeError.

The engine runs without the global interpreter lock, so designs, Monte Carlo runs and sweeps in
several threads run in parallel.
"""

from __future__ import annotations

import copy
import json
import os
from typing import Any, Optional, Sequence, Union

from ._interpreter import loading

with loading():
    import numpy as np

    from . import _engine, _kinds, _request, _response
    from ._figures import Figures
    from ._response import Response

__all__ = [
    "Design",
    "Figures",
    "Response",
    "analyse",
    "design",
    "diagnose",
    "minimum_loss",
    "series",
    "splitter",
]
__version__: str = _engine.__version__

Number = Union[int, float]
# A number, or padtool's text for it with its unit ("2k2", "50R", "20dB", "5%").
Quantity = Union[int, float, str]
# Resistor values: a sequence of quantities, or padtool's comma list of them ("27,2k2,36").
Values = Union[str, Sequence[Quantity]]


def __dir__() -> list[str]:
    # What the module offers, not what it imported to do so (typing's names, numpy, copy).
    return sorted([*__all__, "__version__"])


class Design(Figures):
    """One pad as padtool's engine designed or analysed it.

    Its figures are attributes named as in padtool's JSON report:

    - the run's: ``command``, ``source_ohms``, ``load_ohms``, ``minimum_loss_db``,
      ``mismatch_loss_db``, ``minimum_loss_pad``, ``series``, ``ways`` (a splitter's) and
      ``loss_db`` (the loss asked for; not for an analysis);
    - the pad's: ``topology`` ("T", "Pi", ...); ``resistors``, each with ``name``, ``ohms`` and
      ``share_percent`` (its share of the input power); ``load_share_percent``;
      ``attenuation_db``; ``input`` and ``output`` (``ohms``, ``reflection``,
      ``return_loss_db``, ``vswr`` of each port); ``notes``;
    - with ``series``: ``standard``, the standard-value choice (each resistor's ``label``,
      such as "27 || 680", and the built pad's figures and ``attenuation_error_db``);
    - with ``power``: ``power`` (``input_watts``, ``input_dbm``, each resistor's ``watts`` and
      ``over_rating``, ``load_watts``); with a rating (``rating`` or a package): ``rating``
      (``rating_watts``, ``max_input_watts``, ``max_input_dbm``, ``limited_by``);
    - with ``ambient``: ``thermal``, the pad at that ambient: the curve and the parts
      (``ambient_c``, ``derating_knee_c``, ``derating_max_c``, ``rth_k_per_w``,
      ``duty_percent``, ``power_enters``...), each resistor's ``derated_watts``,
      ``allowed_watts`` and, with ``power``, ``watts``, ``film_c``, ``headroom_watts`` and
      ``over_temperature``; and the largest input power from each side, ``from_source`` and
      ``from_load`` (``max_input_watts``, ``max_input_dbm``, ``limited_by``);
    - with ``optimise``: ``band_design``, the band search: its ``best`` build, ``next_1``
      to ``next_3`` and the ``plain`` build (each resistor's ``ohms``, ``package`` and
      ``label``, and the build's ``flat_up_to_hz``, ``attenuation_error_db``,
      ``return_loss_db``...), ``growth_hz`` and ``growth_percent``;
    - with ``check``: ``check.passed`` (True or False) and ``check.failures``, one line each;
    - with ``tolerance``: ``tolerance.corners`` (``low`` and ``high`` of ``attenuation_db``,
      ``return_loss_in_db``, ``return_loss_out_db`` over every corner) and
      ``tolerance.monte_carlo`` (``trials``, ``seed``, ``distribution``, and numpy arrays of
      ``percentiles`` and of each figure at those percentiles);
    - with ``freq``: ``frequency_response``, the sweep's summary and every point's figures as
      numpy arrays (``frequency_hz``, ``attenuation_db``, ``phase_deg``, ..., and every entry
      of S as ``s21_re`` and ``s21_im``), which :meth:`network` shapes into a network.

    A figure a design does not have is absent (``hasattr`` says which). ``repr`` shows padtool's
    table of the design; :meth:`network` sweeps it over frequency.
    """

    __slots__ = ("_request", "_report", "_table")

    def __init__(self, request: dict[str, Any], report: dict[str, Any]):
        run = {k: v for k, v in report.items() if k not in ("designs", "network")}
        if "designs" in report:
            only = report["designs"][0]
            pad = only["pads"][0]
            run["loss_db"] = only["loss_db"]
        else:
            pad = report["network"]
        super().__init__({**run, **pad})
        object.__setattr__(self, "_request", request)
        object.__setattr__(self, "_report", report)
        object.__setattr__(self, "_table", None)

    @property
    def report(self) -> dict[str, Any]:
        """padtool's whole JSON report of this design, as a dict (a copy)."""
        return copy.deepcopy(self._report)

    def to_json(self, indent: Optional[int] = None) -> str:
        """padtool's whole JSON report of this design as text, the figures ``padtool ...
        --format json`` writes for the same request (numbers to the last digit). The figures
        under the names this design's attributes have, as plain dicts and lists, are
        :meth:`as_dict`'s."""
        return json.dumps(self._report, indent=indent)

    @property
    def table(self) -> str:
        """padtool's table of this design, the text ``padtool`` prints for the same request."""
        if self._table is None:
            object.__setattr__(self, "_table", _request.table(self._request))
        return self._table

    def __repr__(self) -> str:
        return self.table.rstrip("\n")

    def network(
        self,
        frequency: Any = None,
        *,
        package: Optional[str] = None,
        parasitics: Optional[Union[str, dict[str, Number]]] = None,
        points: Optional[int] = None,
        linear: Optional[bool] = None,
    ) -> Any:
        """The pad as built (standard values when a series was chosen) swept over frequency.

        Each resistor is a chip part: R in series with L, the pair bridged by C.

        Args:
            frequency: the sweep: padtool's 'START:STOP' text ("1MHz:6GHz") or a pair of
                numbers in Hz, spaced by ``points`` and ``linear``; or the frequencies
                themselves, rising: an array or sequence of Hz, an ``skrf.Frequency``, or an
                ``skrf.Network`` (its frequencies), at exactly which the engine evaluates the
                pad. None reuses the design's own ``freq`` or ``frequencies``.
            package: chip size for typical parasitics: "0201", "0402", "0603", "0805", "1206",
                "2512" or "ideal" (the default, the DC behaviour at every frequency).
            parasitics: measured values instead, as padtool's text ("L=0.5nH,C=0.05pF") or a
                mapping {"L": henry, "C": farad}; a value left out keeps the package's.
            points: frequencies of a 'START:STOP' sweep (default 201).
            linear: space a 'START:STOP' sweep linearly (default logarithmically).

        Returns:
            An ``skrf.Network`` when scikit-rf is importable; otherwise a :class:`Response`
            holding numpy arrays ``f``, ``s`` and ``z0``. Port 1 is referred to the source
            resistance and every other port to the load resistance (``z0`` 50 and 75 for a pad
            from 50 to 75 ohms).
        """
        # The built pad's S-parameters depend on neither power, heat, judgement nor tolerance:
        # a sweep asked with a tolerance would also run a Monte Carlo. The standard values'
        # limit (min-return-loss) and trade (prefer) choose the parts, so they stay.
        base = {k: v for k, v in self._request.items() if k not in _NOT_THE_NETWORK}
        options: dict[str, Any] = dict(
            package=package, parasitics=parasitics, points=points, linear=linear
        )
        if frequency is not None:
            for option in ("freq", "frequencies", "points", "linear"):
                base.pop(option, None)
            spaced = isinstance(frequency, (str, tuple))
            options["freq" if spaced else "frequencies"] = frequency
        elif "freq" not in base and "frequencies" not in base:
            raise ValueError("frequency: this design has no sweep of its own; give a frequency")
        if "optimise" in base and any(v is not None for v in options.values()):
            # Another sweep or other parts would be another search, and perhaps another build.
            raise ValueError(
                "optimise: a band-optimised design is built for its own sweep and parts; "
                "call network() without arguments, or design again with the new ones"
            )
        extra = _request.request(base["command"], **options)
        del extra["command"]
        report = _request.run({**base, **extra})
        pad = report["network"] if "network" in report else report["designs"][0]["pads"][0]
        return _response.network_of(report, pad)


# Options that add figures about a pad without changing the parts it is built of.
_NOT_THE_NETWORK = frozenset(
    {
        "tolerance", "distribution", "trials", "seed", "every-trial",
        "power", "rating", "check", "ambient", "derating", "rth", "duty", "reverse",
    }
)  # fmt: skip


def _design(request: dict[str, Any]) -> Design:
    return Design(request, _request.run(request))


def _one_pad(pad: Any) -> Any:
    """The one pad a design is of. A design is one pad (its figures are the pad's), so a list
    of them is refused, whether padtool's text ("t,pi", "all") or a sequence; a sequence of one
    pad is that pad."""
    several = isinstance(pad, str) and ("," in pad or pad.strip() == "all")
    if isinstance(pad, (list, tuple)):
        if len(pad) == 1:
            return pad[0]
        several = True
    if several:
        raise ValueError(f"pad: one pad per design, not {pad!r}; call design() once for each")
    return pad


def _one_spelling(options: dict[str, Any]) -> None:
    """padtool's --optimise, which it also takes as --optimize: one of them, under its name."""
    if options.get("optimise") is not None and options.get("optimize") is not None:
        raise TypeError("design() got both optimise and optimize, one option spelt two ways")
    if "optimize" in options:
        spelt = options.pop("optimize")
        if options.get("optimise") is None:
            options["optimise"] = spelt


def _one_loss(loss: Any) -> None:
    if isinstance(loss, str) and ":" in loss:
        raise ValueError(f"loss: one attenuation per design, not the sweep {loss!r}")


@_request.keywords_of("design")
def design(
    source: Quantity,
    load: Quantity,
    loss: Union[Number, str],
    pad: str = "t",
    **options: Any,
) -> Design:
    """Design a pad between a source and a load resistance for an attenuation.

    The design ``padtool design`` makes, with the same arithmetic and so the same digits: each
    keyword is its long option (``return_loss_limit`` for ``--return-loss-limit``), one pad and
    one attenuation a call.

    Args:
        source: source resistance, from 1 to 1e12 ohm: a number, or padtool's text for it
            ("50R", "2k2", "4.7 kohm").
        load: load resistance, from 1 to 1e12 ohm, as source.
        loss: the attenuation in dB, from 0.001 to 80 (10 or "10dB"); or "min" for the
            minimum-loss pad.
        pad: which pad: "t" (the default) or "pi" (the calculator's), "bridged-t" (between
            equal resistances only), "h" or "o" (the balanced T and Pi, each series resistor
            split into halves, one in each wire), or "l" (the L pad). One pad a design: a list
            of several (["t", "pi"], "t,pi", "all") is refused, since the design's figures are
            one pad's; call design() once for each.
        series: choose standard values from the series "E6", "E12", "E24", "E48", "E96" or
            "E192", all the resistors together, so that both the attenuation and the match
            are kept as well as the series allows.
        legs: 1 (the default): one standard part a resistor; 2: one part, or two in series or
            in parallel ("22 + 3.9", "56 || 270"), the two within 100:1 of each other. Needs
            series.
        prefer: what standard values trade when none give both the attenuation and the match
            exactly (with series). Each set is scored in dB as |attenuation - wanted| +
            w (|G_in| + |G_out|), the G the reflection coefficients at the ports, and the lowest
            score wins (equal scores: the better worst return loss, then fewer parts). "loss"
            has w = 0; "balanced" (the default) has w = 2 dB and keeps a pad between equal
            terminations symmetric, parts the exact design gives the same value taking the
            same standard value; "match" has w = 20 dB. The 50-ohm 10 dB T pad in E24 is
            27/27/36 balanced (10.067 dB, 36.43 dB at both ports), 24/20/30 for loss and
            27/27/33 for match.
        match: the side an L pad matches at a loss other than "min": "source" (the default;
            its series resistor on that side) or "load". With loss "min" the L pad matches
            both sides.
        tolerance: resistor tolerance in percent, above 0 and up to 50 (5 or "5%" for 5 %):
            the worst case over the corners (every resistor at either end of its band) and a
            Monte Carlo spread of attenuation and return loss. A bare number below 0.5 is
            refused, as it reads as a fraction (0.05 for 5 %): a finer part takes its unit,
            "0.1%".
        trials: Monte Carlo trials, from 1 to 1000000; 10000 by default.
        seed: Monte Carlo seed, a whole number; 1 by default. The same seed gives the same
            spread.
        distribution: how the Monte Carlo draws each resistor: "uniform" (the default)
            anywhere in the tolerance band, or "normal" with the tolerance at three standard
            deviations, truncated at the band. The corners bound the attenuation and the low
            return losses; a return loss peaks where a port meets its reference exactly,
            between the corners, so the Monte Carlo can exceed the corners' "high".
        every_trial: keep each trial's figures too, in the order drawn: numpy arrays of every
            trial's attenuation, return losses and port resistances in
            ``tolerance.monte_carlo.every_trial``. Needs tolerance.
        power: the power entering the pad, in watts (0.5, or "0.5W", "500mW") or in dBm
            ("27dBm"): the watts in each resistor and in the load.
        rating: the power rating of each resistor (0.25, "250mW"): each resistor is checked
            against it, with the largest input power the pad then takes.
        min_return_loss: the lowest return loss in dB a port may have: a hard limit on the
            standard values at the ports the exact design matches (when no set of the series
            keeps it, a note says so), and a limit ``check`` holds at DC and over a sweep.
        check: judge the pad, in ``check.passed`` and ``check.failures`` (one line each):
            it fails when a resistor takes more than its rating or, with ambient, more than it
            may take at that ambient, the attenuation lies below the minimum loss (no pad can
            be built), a port's return loss lies below min_return_loss, or, with a stated
            flatness or return_loss_limit, the sweep leaves the widest flat band before its
            stop. For a resistor over its rating the line names the smallest chip package
            that would pass, or the leg of two parts. A failed check is a figure, not an
            error: nothing is raised.
        ambient: the ambient temperature the pad works at, in degrees Celsius (85, "85C"):
            each resistor's rating derated there, and with power the power it dissipates, its
            film temperature (the ambient plus the power times the thermal resistance) against
            the derating's maximum and its headroom (what it may take less what it takes); for
            the pad, the largest input power at that ambient with the resistor that limits it,
            for power entering from the source and from the load, since reversing a pad moves
            the heat to the other end. These are ``thermal``'s figures. A resistor may take
            its derated rating, and no more than brings its film to the maximum. The parts
            need a rating: rating or package.
        derating: the derating curve in degrees Celsius, "KNEE:MAX" or a pair of numbers:
            the full rating up to KNEE, falling in a straight line to none at MAX, the hottest
            the film may run; (70, 155) by default. KNEE must lie below MAX, and the ambient
            below MAX. Needs ambient.
        rth: the thermal resistance from each part's film to the ambient, in K/W (550,
            "550K/W"). By default the package's typical figure: 0402 870, 0603 550, 0805 440
            and 1206 220 K/W, and for the other sizes (0201, 2512, or a part known only by
            rating) a 55 K rise at the rating. A measured figure belongs here. Needs ambient.
        duty: the duty cycle of pulsed power, above 0 and up to 100 percent (50, "50%"); 100
            by default. The average power heats the parts; power and the largest input power
            are the peak. Needs ambient.
        reverse: give the resistors' heat for power entering at the load side (the source
            resistance then closes the input). The largest input power is given both ways in
            any case. Needs ambient.
        freq: sweep the built pad from START to STOP: "1MHz:6GHz" (Hz, kHz, MHz, GHz) or a
            pair of numbers in Hz. The report's ``frequency_response`` has every point and a
            summary against the DC figures; :meth:`Design.network` makes it a network.
        frequencies: or sweep it at exactly these frequencies, rising: a sequence or a numpy
            array of Hz, or an ``skrf.Frequency``; up to 100001 of them.
        points: frequencies of a START:STOP sweep, from 2 to 100001; 201 by default, spaced
            logarithmically.
        linear: space the frequencies of a START:STOP sweep linearly.
        package: typical parasitics of thick-film chip resistors of that size ("0201",
            "0402", "0603", "0805", "1206", "2512"), their typical thermal resistance (see
            rth) and their usual power rating when rating is absent; "ideal" (the default)
            has none. Measured values belong in parasitics. With optimise "band" a sequence
            of sizes to choose among (("0402", "0603")), the first for the plain build; the
            rating is then the least of theirs.
        parasitics: each resistor's series inductance and the capacitance across it, as
            measured: "L=0.5nH,C=0.05pF" or {"L": henry, "C": farad}; a value left out keeps
            the package's.
        flatness: the limits in dB the attenuation must stay within of its DC value in the
            summary's flat bands; (0.1, 0.5) by default.
        return_loss_limit: the return loss in dB both ports must keep within a flat band; 20
            by default.
        optimise: "band": build the pad flattest to the top of freq: for each resistor one
            of the sizes of package, the standard value of series or its neighbours two steps
            either way, and with legs 2 one part or two. The best build keeps the attenuation
            within the first flatness limit of its DC value, and both return losses above
            return_loss_limit, furthest up the sweep (a build whose DC attenuation lies further
            from the one asked for than that limit, or than the plain build's, where that is
            further, is not considered); builds that reach as far go to the smaller DC
            attenuation error, then to fewer parts, then to the larger sizes, which run
            cooler. ``band_design`` holds the best build and the next three, each with its
            band edge, DC error, return loss and parts, beside the plain build (the standard
            values, one part each, all of the first size), and how far the band grew; the
            pad is then built and swept as the best build, each part with its own size's
            parasitics. Needs freq (or frequencies) and series.
        compensate: with optimise "band", let the best build take one capacitor of the E12
            series (0.1 pF to 10 pF) across one of its single-part resistors, kept only where
            it widens the band: ``band_design.best.capacitor_farad`` and
            ``capacitor_across`` (None where no capacitor widens it).
        optimize: optimise, as padtool also spells it.

    Returns:
        A :class:`Design`: its figures are attributes (``resistors``, ``attenuation_db``,
        ``input``, ``standard``, ``power``, ``tolerance``...), its ``repr`` padtool's table.

    Raises:
        ValueError: padtool refuses the request; the message is its one-line reason.
        TypeError: an argument is not of the type it takes.
    """
    _one_spelling(options)
    _one_loss(loss)
    return _design(
        _request.request("design", source=source, load=load, loss=loss, pad=_one_pad(pad), **options)
    )


@_request.keywords_of("analyse")
def analyse(source: Quantity, load: Quantity, **options: Any) -> Design:
    """Analyse a network you have built, with the values it holds.

    The same analysis as ``padtool analyse``. Give exactly one network, its resistors in
    padtool's order:

    - ``t=(R1, R2, R3)``: series in, series out, shunt;
    - ``pi=(RA, RB, RC)``: shunt in, shunt out, series;
    - ``bridged_t=(R1, R2, R3, R4)``: series in, series out, bridge, shunt;
    - ``h=(R1p, R1n, R2p, R2n, R3)``: series in + and -, series out + and -, shunt;
    - ``o=(RA, RB, RCp, RCn)``: shunt in, shunt out, series + and -;
    - ``l=(Rs, Rp)``: series in, shunt out; ``l_load=(Rs, Rp)``: series out, shunt in.

    Each value is a number of ohms or padtool's text for it (``t=("27R", "2k2", 36)``), and
    the whole may be padtool's comma list (``t="27,2k2,36"``).

    The other keywords are those of :func:`design`. Returns a :class:`Design` of the network
    as it stands (its ``attenuation_db`` is what the network does).

    Raises:
        ValueError: padtool refuses the request; the message is its one-line reason.
        TypeError: an argument is not of the type it takes.
    """
    return _design(_request.request("analyse", source=source, load=load, **options))


@_request.keywords_of("splitter")
def splitter(impedance: Quantity, ways: int, **options: Any) -> Design:
    """Design a resistive star splitter, every port at one resistance.

    The same design as ``padtool splitter``: ways + 1 arms of impedance (N - 1)/(N + 1), each
    output 20 log10(N) dB below the input. Its network has ways + 1 ports (the input first).

    Args:
        impedance: resistance of every port, ohms (at least 1): a number or padtool's text
            for it ("50R").
        ways: outputs, 2 to 16.

    The other keywords are those of :func:`design`.

    Raises:
        ValueError: padtool refuses the request; the message is its one-line reason.
        TypeError: an argument is not of the type it takes.
    """
    return _design(_request.request("splitter", impedance=impedance, ways=ways, **options))


def _touchstone_text(network: Any) -> str:
    """The Touchstone text of a measured two-port: a file's, read as it is, or an
    skrf.Network's (anything with ``f``, ``s`` and ``z0``), written as version 2.0 with each
    port's reference."""
    if isinstance(network, (str, os.PathLike)):
        with open(network, encoding="utf-8", errors="replace") as file:
            return file.read()
    if not all(hasattr(network, name) for name in ("f", "s", "z0")):
        raise TypeError(
            "network: expected an skrf.Network or a Touchstone file's name, got "
            + type(network).__name__
        )
    f = np.asarray(network.f, dtype=float)
    s = np.asarray(network.s, dtype=complex)
    z0 = np.asarray(network.z0, dtype=complex)
    if s.ndim != 3 or s.shape[1:] != (2, 2) or len(f) != s.shape[0]:
        raise ValueError("network: a two-port is needed, one 2x2 matrix of S a frequency")
    references = z0.reshape(len(f), -1)[0] if z0.size else np.array([50.0, 50.0])
    lines = [
        "[Version] 2.0",
        "# Hz S RI R 50",
        "[Number of Ports] 2",
        "[Two-Port Data Order] 21_12",
        f"[Number of Frequencies] {len(f)}",
        "[Reference]",
        " ".join(repr(float(r.real)) for r in references[:2]),
        "[Network Data]",
    ]
    for hz, m in zip(f, s):
        values = (m[0, 0], m[1, 0], m[0, 1], m[1, 1])
        lines.append(
            repr(float(hz)) + "".join(f" {float(v.real)!r} {float(v.imag)!r}" for v in values)
        )
    lines.append("[End]")
    return "\n".join(lines) + "\n"


@_request.keywords_of("diagnose")
def diagnose(network: Any, source: Quantity, load: Quantity, **options: Any) -> Design:
    """Diagnose a built pad from its measurement: which part is off, or why the measurement
    cannot tell.

    The same diagnosis as ``padtool diagnose``. ``network`` is the measured two-port: an
    ``skrf.Network`` or a Touchstone file's name (.s2p; version 1.0, 1.1 or 2.0; a one-path
    analyser's file will do). The pad as built is given by its values, as :func:`analyse`
    takes them (``pi=(RA, RB, RC)``), or by its design, as :func:`design` makes it (``loss``
    and one ``pad``, with ``series`` and ``legs`` for standard values). ``tolerance`` is the
    parts' (1 % unless given), ``package`` and ``parasitics`` the parasitics they are expected
    to have, and ``fit_parasitics="L"`` fits each part's effective inductance L - R^2 C too.

    Returns a :class:`Design` whose ``diagnosis`` holds the figures: ``verdict`` ("within
    tolerance", "part off", "cannot tell"), ``suspect`` (the part's name or None), ``reason``,
    each resistor's ``nominal_ohm``, ``fitted_ohm``, ``sigma_ohm``, ``deviation_percent`` and
    ``part_verdict``, ``noise_s11``, ``noise_s21``, ``residual``, ``lowest_hz``,
    ``highest_hz``, ``points`` and ``one_path``.

    Raises:
        ValueError: padtool refuses the request (a file that is not a two-port, say); the
            message is its one-line reason.
        TypeError: an argument is not of the type it takes.
    """
    return _design(
        _request.request(
            "diagnose",
            measurement=_touchstone_text(network),
            source=source,
            load=load,
            **options,
        )
    )


def minimum_loss(source: Quantity, load: Quantity) -> float:
    """The least attenuation in dB of a resistive pad matched both ways between source and load.

    Zero for equal resistances; the attenuation of the minimum-loss L pad otherwise.

    Raises:
        ValueError: padtool refuses a resistance; the message is its one-line reason.
        TypeError: an argument is not a number.
    """
    query = {"query": "minimum_loss", "source": _kinds.number_or_text("source", source),
             "load": _kinds.number_or_text("load", load)}
    return float(json.loads(_engine._query(json.dumps(query)))["minimum_loss_db"])


def series(name: str) -> np.ndarray:
    """One decade of a standard resistor series, ascending from 1 (E24: 1.0, 1.1 ... 9.1).

    Args:
        name: "E6", "E12", "E24", "E48", "E96" or "E192" (any case).

    Raises:
        ValueError: not a series padtool knows; the message is its one-line reason.
        TypeError: the name is not a str.
    """
    return np.array(_engine._series(_kinds.text("series", name)), dtype=float)
