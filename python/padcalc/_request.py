"""A request to padtool's engine from Python's keyword arguments.

A request is a mapping of padtool's long option names (``return-loss-limit`` for the keyword
``return_loss_limit``) to their values, plus the command. Here each keyword is checked for its
Python type (a wrong type raises TypeError) and turned into the value the option takes; whether
the value is acceptable (a resistance of at least 1 ohm, a known series) is the engine's to say,
in its own words, as a ValueError.
"""

from __future__ import annotations

import json
import math
import numbers
from typing import Any, Callable, Mapping

import numpy as np

from . import _engine


def _kind(value: Any) -> str:
    """The type's name, as an error message says it."""
    return type(value).__name__


def number(keyword: str, value: Any) -> Any:
    """A real number; one that is not finite goes to the engine as its text, to be refused."""
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise TypeError(f"{keyword}: expected a number, not {_kind(value)}")
    if isinstance(value, numbers.Integral):
        # Beyond 64 bits a JSON reader may not keep an integer: its digits say it exactly.
        value = int(value)
        return value if abs(value) < 2**63 else str(value)
    value = float(value)
    if not math.isfinite(value):
        return repr(value)
    # A whole number goes as its digits ("--load: 2000000000000 is above ..."), the same value.
    return int(value) if value.is_integer() and abs(value) < 2**53 else value


def integer(keyword: str, value: Any) -> int:
    """A whole number (a count of trials, points, ways or legs, a seed)."""
    if isinstance(value, bool) or not isinstance(value, numbers.Integral):
        raise TypeError(f"{keyword}: expected an integer, not {_kind(value)}")
    return int(value)


def text(keyword: str, value: Any) -> str:
    """A name padtool knows (a pad, a series, a package, a distribution), as a str."""
    if not isinstance(value, str):
        raise TypeError(f"{keyword}: expected a str, not {_kind(value)}")
    return value


def names(keyword: str, value: Any) -> Any:
    """A name padtool knows as a str, or a sequence of them to choose among (chip sizes)."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bytes, Mapping)) or not hasattr(value, "__iter__"):
        raise TypeError(f"{keyword}: expected a str or a sequence of them, not {_kind(value)}")
    return [text(keyword, x) for x in value]


def number_or_text(keyword: str, value: Any) -> Any:
    """A number, or padtool's text for it ("2k2", "50R", "min", "27dBm", "500mW", "85C",
    "550K/W", "50%"), read by the engine as padtool reads it."""
    return value if isinstance(value, str) else number(keyword, value)


# The least tolerance taken as a bare number: below it a number reads as a fraction.
LEAST_BARE_PERCENT = 0.5


def percent(keyword: str, value: Any) -> Any:
    """A percentage: a number of percent (5 for 5 %), or its text with the unit ("0.1%").

    A bare number below half a percent is refused: 0.05 is more likely 5 % written as a
    fraction than a 0.05 % part, and the two differ a hundredfold. Such a part is written with
    its unit, which says which is meant."""
    if isinstance(value, str):
        return value.strip().removesuffix("%").rstrip()
    amount = number(keyword, value)
    if isinstance(amount, (int, float)) and 0 < amount < LEAST_BARE_PERCENT:
        raise ValueError(
            f"{keyword}: {value!r} is in percent: 5 for 5 %; "
            f"a tolerance below {LEAST_BARE_PERCENT} % takes its unit, '{value!r}%'"
        )
    return amount


def switch(keyword: str, value: Any) -> bool:
    """A switch, True or False."""
    if not isinstance(value, bool):
        raise TypeError(f"{keyword}: expected True or False, not {_kind(value)}")
    return value


def numbers_list(keyword: str, value: Any) -> Any:
    """A sequence of numbers or their texts (resistor values (27, "2k2", "50R"), flatness
    limits), or padtool's comma list of them ("27,2k2,50R")."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bytes, Mapping)) or not hasattr(value, "__iter__"):
        raise TypeError(f"{keyword}: expected a sequence of numbers, not {_kind(value)}")
    return [number_or_text(keyword, x) for x in value]


def _pair(keyword: str, value: Any, text_form: str, unit: str) -> str:
    """A:B as padtool reads it, from its text or a pair of numbers in the option's unit."""
    if isinstance(value, str):
        return value
    if isinstance(value, tuple) and len(value) == 2:
        first, second = (number(keyword, x) for x in value)
        return f"{first}:{second}"
    raise TypeError(
        f"{keyword}: expected '{text_form}' or a pair of numbers in {unit}, not {_kind(value)}"
    )


def frequency_range(keyword: str, value: Any) -> str:
    """START:STOP as padtool reads it, from its text or a pair of numbers in hertz."""
    return _pair(keyword, value, "START:STOP", "Hz")


def temperature_range(keyword: str, value: Any) -> str:
    """KNEE:MAX as padtool reads it, from its text or a pair of numbers in degrees Celsius."""
    return _pair(keyword, value, "KNEE:MAX", "degrees Celsius")


def frequency_list(keyword: str, value: Any) -> list[Any]:
    """Frequencies in Hz one by one: a sequence or a 1-D array of numbers, or anything holding
    them as a numpy array ``f`` (an ``skrf.Frequency``, an ``skrf.Network``, a Response)."""
    if isinstance(getattr(value, "f", None), np.ndarray):
        value = value.f
    if isinstance(value, np.ndarray):
        if value.ndim != 1:
            raise ValueError(f"{keyword}: expected one frequency after another, not an array of "
                             f"shape {value.shape}")
        if value.dtype.kind in "fiu" and np.all(np.isfinite(value)):
            return value.astype(float).tolist()
    return numbers_list(keyword, value)


def parasitics(keyword: str, value: Any) -> str:
    """padtool's L=..,C=.. text, from itself or a mapping of L (henry) and C (farad)."""
    if isinstance(value, str):
        return value
    if isinstance(value, Mapping):
        units = {"L": "H", "C": "F"}
        parts = []
        for name, amount in value.items():
            if name not in units:
                raise TypeError(f"{keyword}: expected the keys L and C, not {name!r}")
            parts.append(f"{name}={number(keyword, amount)}{units[name]}")
        return ",".join(parts)
    raise TypeError(f"{keyword}: expected 'L=..,C=..' or a mapping of L and C, not {_kind(value)}")


Check = Callable[[str, Any], Any]

# Each keyword of the module and how it is checked; the option is its name with dashes.
CHECKS: dict[str, Check] = {
    "source": number_or_text,
    "load": number_or_text,
    "loss": number_or_text,
    "impedance": number_or_text,
    "ways": integer,
    "pad": text,
    "match": text,
    "series": text,
    "legs": integer,
    "prefer": text,
    "power": number_or_text,
    "rating": number_or_text,
    "min_return_loss": number_or_text,
    "check": switch,
    "ambient": number_or_text,
    "derating": temperature_range,
    "rth": number_or_text,
    "duty": number_or_text,
    "reverse": switch,
    "tolerance": percent,
    "distribution": text,
    "trials": integer,
    "seed": integer,
    "freq": frequency_range,
    "frequencies": frequency_list,
    "points": integer,
    "linear": switch,
    "package": names,
    "parasitics": parasitics,
    "flatness": numbers_list,
    "return_loss_limit": number_or_text,
    "optimise": text,
    "compensate": switch,
    "every_trial": switch,
    "t": numbers_list,
    "pi": numbers_list,
    "bridged_t": numbers_list,
    "h": numbers_list,
    "o": numbers_list,
    "l": numbers_list,
    "l_load": numbers_list,
}


# What a command cannot do without: None is a wrong type for these, not padtool's default.
REQUIRED = {"source", "load", "loss", "impedance", "ways"}


def request(command: str, **keywords: Any) -> dict[str, Any]:
    """The request of a command; a keyword given as None is left out (padtool's default)."""
    out: dict[str, Any] = {"command": command}
    for keyword, value in keywords.items():
        if value is None and keyword not in REQUIRED:
            continue
        out[keyword.replace("_", "-")] = CHECKS[keyword](keyword, value)
    return out


def run(req: Mapping[str, Any]) -> dict[str, Any]:
    """The engine's report of a request, as parsed JSON."""
    return json.loads(_engine._run(json.dumps(req)))


def table(req: Mapping[str, Any]) -> str:
    """padtool's table of a request."""
    return _engine._run(json.dumps(req), "table")
