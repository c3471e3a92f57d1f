"""A pad's S-parameters over frequency, as padtool's engine swept them.

With scikit-rf installed the response is an ``skrf.Network``; without it, a :class:`Response`
holding the same numpy arrays. Each port is referred to its own real termination: the source
resistance at the input and the load resistance at the output (every port of a splitter at its
impedance), so a pad between 50 and 75 ohms has ``z0`` 50 and 75.
"""

from __future__ import annotations

from typing import Any

import numpy as np

try:  # scikit-rf is optional: without it, networks are plain Response objects.
    import skrf
except ImportError:  # pragma: no cover - depends on the machine
    skrf = None


class Response:
    """S-parameters of an N-port over frequency, as numpy arrays.

    Attributes:
        f: the frequencies in Hz, shape (points,).
        s: S_kj at ``s[point, k, j]`` (ports numbered from 0: the input, then the outputs),
            complex, shape (points, N, N).
        z0: each port's real reference resistance in ohms, shape (N,).
        name: the pad, as padtool names it ("T pad").
    """

    __slots__ = ("f", "s", "z0", "name")

    def __init__(self, f: np.ndarray, s: np.ndarray, z0: np.ndarray, name: str):
        self.f = f
        self.s = s
        self.z0 = z0
        self.name = name

    def __repr__(self) -> str:
        ports = self.s.shape[1]
        return (
            f"Response({self.name}, {ports} ports, {len(self.f)} points "
            f"from {self.f[0]:g} Hz to {self.f[-1]:g} Hz, z0 {self.z0.tolist()})"
        )


def grid_of(frequency: Any) -> dict[str, Any]:
    """The sweep options (freq, points, linear) for an evenly spaced grid.

    padtool's engine sweeps a grid from START to STOP, spaced logarithmically or linearly. An
    ``skrf.Frequency`` or an array of hertz must be such a grid (to 1e-9); the network then holds
    the engine's own frequencies of it.
    """
    if isinstance(frequency, (str, tuple)):
        return {"freq": frequency}
    if skrf is not None and isinstance(frequency, skrf.Frequency):
        frequency = frequency.f
    try:
        f = np.asarray(frequency, dtype=float)
    except (TypeError, ValueError):
        raise TypeError(
            "frequency: expected 'START:STOP', a pair of numbers in Hz, an array of Hz or an "
            f"skrf.Frequency, not {type(frequency).__name__}"
        ) from None
    if f.ndim != 1 or len(f) < 2:
        raise ValueError("frequency: an array of at least 2 frequencies in Hz is needed")
    if not np.all(np.isfinite(f)):
        raise ValueError("frequency: every frequency must be a finite number of Hz")
    start, stop, points = float(f[0]), float(f[-1]), len(f)
    sweep = {"freq": (start, stop), "points": points}
    if np.allclose(f, np.linspace(start, stop, points), rtol=1e-9, atol=0):
        return {**sweep, "linear": True}
    if start > 0 and np.allclose(f, np.geomspace(start, stop, points), rtol=1e-9, atol=0):
        return sweep
    raise ValueError(
        "frequency: padtool sweeps frequencies spaced evenly, logarithmically or linearly; "
        "this array is neither"
    )


def network_of(report: dict[str, Any], pad: dict[str, Any]) -> Any:
    """The pad's swept S-parameters from the engine's report, as a Network or a Response."""
    response = pad["frequency_response"]
    data = response["s_parameters"]
    ports = data["ports"]
    f = np.array(response["frequency_hz"], dtype=float)
    s = (np.array(data["real"]) + 1j * np.array(data["imag"])).reshape(len(f), ports, ports)
    z0 = np.array([report["source_ohms"]] + [report["load_ohms"]] * (ports - 1), dtype=float)
    name = f"{pad['topology']} pad"
    if skrf is None:
        return Response(f, s, z0, name)
    return skrf.Network(frequency=skrf.Frequency.from_f(f, unit="hz"), s=s, z0=z0, name=name)
