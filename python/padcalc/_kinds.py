"""How a keyword's value is checked, by the kind of padtool option it is.

padtool's request vocabulary gives each option a kind (number, word, words, numbers, range,
file, flag, text; see padtool/request/). Each kind has here its check of a Python value, which
raises TypeError for a wrong type and turns a right one into what the engine reads, and the type
the module's stub declares for it. A few options take Python's own forms besides their kind's
(a mapping of parasitics, an array of frequencies, a count as an int): they have their own row.
Whether a value is acceptable is the engine's to say, in padtool's words, as a ValueError.

This file imports nothing of the engine: the stub's generator reads its tables at build time.
"""

from __future__ import annotations

import math
import numbers
from typing import Any, Callable, Mapping, NamedTuple

import numpy as np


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


def pair(keyword: str, value: Any, text_form: str, unit: str) -> str:
    """A:B as padtool reads it, from its text or a pair of numbers in the option's unit."""
    if isinstance(value, str):
        return value
    if isinstance(value, tuple) and len(value) == 2:
        first, second = (number(keyword, x) for x in value)
        return f"{first}:{second}"
    raise TypeError(
        f"{keyword}: expected '{text_form}' or a pair of numbers in {unit}, not {_kind(value)}"
    )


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


class Form(NamedTuple):
    """What a keyword takes: its check, and its type as the stub declares it (the stub's own
    names: Quantity, Values, Pair, Frequencies, Parasitics)."""

    check: Check
    stub: str


# Each kind of option, as Python takes it. A file is written by padtool's command line only.
KINDS: dict[str, Form] = {
    "number": Form(number_or_text, "Quantity"),
    "word": Form(text, "str"),
    "words": Form(names, "Union[str, Sequence[str]]"),
    "numbers": Form(numbers_list, "Values"),
    "range": Form(pair, "Pair"),  # its text form and unit are the option's
    "flag": Form(switch, "bool"),
    "text": Form(text, "str"),
}

# Options Python takes in forms of its own, beside or instead of their kind's.
OWN: dict[str, Form] = {
    # One attenuation a design, a number or its text; a sweep is refused before it is sent.
    "loss": Form(number_or_text, "Quantity"),
    "tolerance": Form(percent, "Quantity"),
    "frequencies": Form(frequency_list, "Frequencies"),
    "parasitics": Form(parasitics, "Parasitics"),
    # Counts as Python has them: an int, not 2.0.
    "ways": Form(integer, "int"),
    "legs": Form(integer, "int"),
    "trials": Form(integer, "int"),
    "seed": Form(integer, "int"),
    "points": Form(integer, "int"),
}

# What padtool writes to files and in other formats: a design's figures are its report, and
# its network holds every port's own reference (skrf renormalises it to another).
NOT_KEYWORDS = frozenset({"format", "touchstone-version", "reference"})


def offered(option: Mapping[str, Any]) -> bool:
    """Whether the vocabulary's option is a keyword of the module."""
    return "python" in option["faces"] and option["name"] not in NOT_KEYWORDS


# Units as an error message says them.
UNIT_WORDS = {"Hz": "Hz", "C": "degrees Celsius", "dB": "dB", "ohm": "ohms"}


def form(option: Mapping[str, Any]) -> Form:
    """How the vocabulary's option is taken from Python."""
    own = OWN.get(option["name"]) or KINDS[option["kind"]]
    if own.check is pair:
        unit = UNIT_WORDS.get(option["unit"], option["unit"])
        metavar = option["metavar"]
        return own._replace(check=lambda keyword, value: pair(keyword, value, metavar, unit))
    return own

