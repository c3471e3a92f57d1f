#!/usr/bin/python3
"""Reads a pad's Touchstone file with scikit-rf, as it is, and compares it with the pad worked
out here from its parts: the chain (ABCD) matrix of its series and shunt arms, turned into S by
scikit-rf's own conversion, referred to the pad's own terminations SOURCE and LOAD.

A file that refers its ports to other resistances (version 1.1 with one reference for both
ports) is renormalised to SOURCE and LOAD first, with scikit-rf's chain-matrix conversions
(s2a with the file's references, then a2s with the pad's). A version 2.0 file that this
scikit-rf cannot read is reported as such, with the reader's own words.

With a second file, a version 2.0 file of the same pad, the S-parameters of FILE (as read and
renormalised) are compared with the numbers that file holds, read here line by line.

usage: touchstone_check.py FILE SOURCE LOAD t|pi R1 R2 R3 L C [FILE_2_0]
prints "version V", then either "unreadable REASON" or "references R1 R2", "points N",
"largest difference D" and, with FILE_2_0, "largest difference from 2.0 D".
"""
import math
import sys

import numpy as np
import skrf


def version_of(path):
    with open(path) as f:
        for line in f:
            if line.strip().lower().startswith("[version]"):
                return line.split("]", 1)[1].strip()
    return "1.1"


def network_data(path):
    """The numbers between [Network Data] and [End], a row of nine per frequency."""
    numbers, inside = [], False
    with open(path) as f:
        for line in f:
            line = line.split("!", 1)[0].strip().lower()
            if line.startswith("[network data]"):
                inside = True
            elif line.startswith("[end]"):
                inside = False
            elif inside and line:
                numbers += [float(x) for x in line.split()]
    rows = np.array(numbers).reshape(-1, 9)
    s = rows[:, 1::2] + 1j * rows[:, 2::2]  # 11 21 12 22, as [Two-Port Data Order] 21_12
    return s[:, [0, 2, 1, 3]].reshape(-1, 2, 2)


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
    print("version", version_of(path))
    try:
        network = skrf.Network(path)
    except Exception as fault:  # the reader's own refusal, reported as it gives it
        print("unreadable", type(fault).__name__ + ": " + str(fault).splitlines()[0])
        return
    references = [float(z.real) for z in network.z0[0]]
    s = network.s
    if references != [rs, rl]:
        s = skrf.network.a2s(skrf.network.s2a(s, network.z0), np.array([rs, rl]))
    expected = pad_s(network.f, rs, rl, topology, r, henry, farad)
    print("references", " ".join(repr(x) for x in references))
    print("points", len(network.f))
    print("largest difference", repr(float(np.max(np.abs(s - expected)))))
    if len(sys.argv) > 10:
        written = network_data(sys.argv[10])
        print("largest difference from 2.0", repr(float(np.max(np.abs(s - written)))))


main()
