"""A pad's S-parameters over frequency, as padtool's engine swept them.

With scikit-rf installed the response is an ``skrf.Network``; without it, a :class:`Response`
holding the same numpy arrays. scikit-rf is imported when the first network is asked for, not
with the module: it brings scipy and matplotlib, seconds of loading that work at DC never needs. Each port is referred to its own real termination: the source
resistance at the input and the load resistance at the output (every port of a splitter at its
impedance), so a pad between 50 and 75 ohms has ``z0`` 50 and 75.
"""

from __future__ import annotations

import functools
from typing import Any

import numpy as np


class Response:
    """S-parameters of an N-port over frequency, as numpy arrays.

    Attributes:
        f: the frequencies in Hz, shape (points,).
        s: S_kj at ``s[point, k, j]`` (ports numbered from 0: the input, then the outputs),
            complex, shape (points, N, N).
        z0: each port's real reference resistance in ohms, shape (N,).
        name: the pad, as padtool names it ("T pad", "4-way splitter").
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


@functools.lru_cache(maxsize=None)
def scikit_rf() -> Any:
    """The module skrf, imported on first use; None where scikit-rf is not installed."""
    try:
        import skrf
    except ImportError:  # pragma: no cover - depends on the machine
        return None
    return skrf


def entry(k: int, j: int, ports: int) -> str:
    """The report's name of S_kj (ports from 0 here, from 1 there): "s21", or "s1_12" beside
    a tenth port."""
    separator = "_" if ports > 9 else ""
    return f"s{k + 1}{separator}{j + 1}"


def network_of(report: dict[str, Any], pad: dict[str, Any]) -> Any:
    """The pad's swept S-parameters from the engine's report, as a Network or a Response."""
    response = pad["frequency_response"]
    ports = report.get("ways", 1) + 1
    f = np.array(response["frequency_hz"], dtype=float)
    s = np.empty((len(f), ports, ports), dtype=complex)
    for k in range(ports):
        for j in range(ports):
            name = entry(k, j, ports)
            s[:, k, j] = np.array(response[name + "_re"]) + 1j * np.array(response[name + "_im"])
    z0 = np.array([report["source_ohms"]] + [report["load_ohms"]] * (ports - 1), dtype=float)
    splitter = report["command"] == "splitter"
    name = f"{ports - 1}-way splitter" if splitter else f"{pad['topology']} pad"
    skrf = scikit_rf()
    if skrf is None:
        return Response(f, s, z0, name)
    return skrf.Network(frequency=skrf.Frequency.from_f(f, unit="hz"), s=s, z0=z0, name=name)
