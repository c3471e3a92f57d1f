#!/usr/bin/python3
"""Reads a pad's Touchstone file with scikit-rf and compares it with the pad worked out here
from its parts: the chain (ABCD) matrix of its series and shunt arms, turned into S by
scikit-rf's own conversion.

usage: touchstone_check.py FILE SOURCE LOAD t|pi R1 R2 R3 L C
prints "version V", "references R1 R2", "points N" and "largest difference D".
"""
import math
import os
import sys
import tempfile

import numpy as np
import skrf
from skrf.io.touchstone import Touchstone


def read(path):
    with open(path) as f:
        text = f.read()
    version_2 = any(line.strip().lower().startswith("[version] 2") for line in text.splitlines())
    if not version_2:
        network = skrf.Network(path)
        return "1.1", network.f, network.s, list(network.z0[0].real)
    # scikit-rf 0.15.4 stops at this keyword of 2.0; everything else it reads as written.
    kept = [line for line in text.splitlines(True)
            if not line.strip().lower().startswith("[two-port data order]")]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "pad.s2p")
        with open(copy, "w") as f:
            f.writelines(kept)
        reader = Touchstone(copy)
        f, s = reader.get_sparameter_arrays()
        return "2.0", f, s, [float(r) for r in reader.reference]


def part(ohms, henry, farad, w):
    arm = ohms + 1j * w * henry
    return arm if farad == 0 else 1 / (1 / arm + 1j * w * farad)


def pad_s(f, rs, rl, topology, r, henry, farad):
    chains = []
    for hz in f:
        w = 2 * math.pi * hz
        z = [part(v, henry, farad, w) for v in r]
        series = lambda x: np.array([[1, x], [0, 1]], dtype=complex)
        shunt = lambda x: np.array([[1, 0], [1 / x, 1]], dtype=complex)
        if topology == "t":
            chains.append(series(z[0]) @ shunt(z[2]) @ series(z[1]))
        else:
            chains.append(shunt(z[0]) @ series(z[2]) @ shunt(z[1]))
    return skrf.network.a2s(np.array(chains), [rs, rl])


def main():
    path, rs, rl, topology = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
    r = [float(v) for v in sys.argv[5:8]]
    henry, farad = float(sys.argv[8]), float(sys.argv[9])
    version, f, s, references = read(path)
    expected = pad_s(f, rs, rl, topology, r, henry, farad)
    print("version", version)
    print("references", " ".join(repr(x) for x in references))
    print("points", len(f))
    print("largest difference", repr(float(np.max(np.abs(s - expected)))))


main()
