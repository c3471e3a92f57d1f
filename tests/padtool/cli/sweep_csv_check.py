#!/usr/bin/python3
"""Reads padtool's CSV of a sweep with pandas, as it is, and plots it; compares every column
with padtool's JSON of the same run: exactly when pandas reads the digits back to the nearest
double (its round-trip parser), within 1e-13 (and 1e-16 near zero) with its default fast one, which drops digits.

usage: sweep_csv_check.py CSV JSON
prints "rows N", "columns M", "numeric yes|no", "same as json yes|no", "largest s21 difference D",
"plotted yes".
"""
import io
import json
import math
import sys

import matplotlib

matplotlib.use("Agg")
import pandas  # noqa: E402


def main():
    frame = pandas.read_csv(sys.argv[1])
    exact = pandas.read_csv(sys.argv[1], float_precision="round_trip")
    with open(sys.argv[2]) as f:
        doc = json.load(f)
    pads = [doc["network"]] if "network" in doc else doc["designs"][0]["pads"]
    print("rows", len(frame))
    print("columns", len(frame.columns))
    print("numeric", "yes" if all(pandas.api.types.is_numeric_dtype(t) for t in frame.dtypes)
          else "no")

    same = True
    largest = 0.0
    for pad in pads:
        prefix = pad["topology"] + "_"
        response = pad["frequency_response"]
        for name, values in response.items():
            if not isinstance(values, list) or name.startswith("flat_"):
                continue
            column = name if name == "frequency_hz" else prefix + name
            same &= len(frame[column]) == len(values)
            for fast, read, written in zip(frame[column], exact[column], values):
                if written is None:
                    same &= math.isnan(read) and math.isnan(fast)
                else:
                    same &= read == written and abs(fast - written) <= 1e-13 * abs(written) + 1e-16
        # |S21| from its parts is the attenuation.
        for re, im, db in zip(frame[prefix + "s21_re"], frame[prefix + "s21_im"],
                              frame[prefix + "attenuation_db"]):
            largest = max(largest, abs(-20 * math.log10(math.hypot(re, im)) - db))
    print("same as json", "yes" if same else "no")
    print("largest s21 difference", repr(largest))

    columns = [c for c in frame.columns if c.endswith("attenuation_db")]
    axes = frame.plot(x="frequency_hz", y=columns, logx=True)
    picture = io.BytesIO()
    axes.figure.savefig(picture, format="png")
    print("plotted", "yes" if picture.tell() > 0 else "no")


main()
