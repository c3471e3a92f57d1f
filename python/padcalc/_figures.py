"""Figures of a report as Python objects, each named as padtool's JSON names it.

Nothing is computed here: every number is the one padtool's engine reported, read from its JSON
(which holds each value exactly). A group of figures becomes a :class:`Figures` whose attributes
are the group's names (``ohms``, ``share_percent``, ``return_loss_db``); a list of numbers
becomes a numpy array, a list of groups a tuple.
"""

from __future__ import annotations

from typing import Any, Iterator, Mapping

import numpy as np


def figures_of(value: Any) -> Any:
    """The Python form of one JSON value of a report."""
    if isinstance(value, dict):
        return Figures(value)
    if isinstance(value, list):
        if value and all(isinstance(x, bool) for x in value):
            return np.array(value, dtype=bool)
        if value and all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in value):
            return np.array(value, dtype=float)
        return tuple(figures_of(x) for x in value)
    return value


class Figures(Mapping[str, Any]):
    """A group of figures of padtool's report.

    Each figure is an attribute named as in padtool's JSON (``input.return_loss_db``), and the
    group is also a read-only mapping of those names. Lists of numbers are numpy arrays.
    :meth:`as_dict` gives the figures back as plain dicts and lists, for JSON.
    """

    __slots__ = ("_fields",)

    def __init__(self, fields: Mapping[str, Any]):
        object.__setattr__(self, "_fields", {k: figures_of(v) for k, v in fields.items()})

    def __getattr__(self, name: str) -> Any:
        if name.startswith("__") or name == "_fields":
            raise AttributeError(name)
        try:
            return self._fields[name]
        except KeyError:
            raise AttributeError(
                f"{type(self).__name__} has no figure {name!r}; it has {', '.join(self._fields)}"
            ) from None

    def __setattr__(self, name: str, value: Any) -> None:
        raise AttributeError("figures are read-only")

    def __getitem__(self, name: str) -> Any:
        return self._fields[name]

    def __iter__(self) -> Iterator[str]:
        return iter(self._fields)

    def __len__(self) -> int:
        return len(self._fields)

    def __dir__(self) -> list[str]:
        return sorted(set(super().__dir__()) | set(self._fields))

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Figures):
            return NotImplemented
        if self._fields.keys() != other._fields.keys():
            return False
        return all(_same(self._fields[k], other._fields[k]) for k in self._fields)

    __hash__ = None  # type: ignore[assignment]

    def as_dict(self) -> dict[str, Any]:
        """The figures as plain Python values, ready for ``json.dumps``: each group a dict, each
        array a list, each list of groups a list of dicts. The numbers are the same."""
        return {k: _plain(v) for k, v in self._fields.items()}

    def __repr__(self) -> str:
        inner = ", ".join(f"{k}={_short(v)}" for k, v in self._fields.items())
        return f"{type(self).__name__}({inner})"


def _plain(value: Any) -> Any:
    """A figure as the plain Python value JSON writes: the inverse of :func:`figures_of`."""
    if isinstance(value, Figures):
        return value.as_dict()
    if isinstance(value, np.ndarray):
        return value.tolist()
    if isinstance(value, tuple):
        return [_plain(x) for x in value]
    return value


def _same(a: Any, b: Any) -> bool:
    """Equal figures: arrays element by element."""
    if isinstance(a, np.ndarray) or isinstance(b, np.ndarray):
        return bool(np.array_equal(a, b))
    return bool(a == b)


def _short(value: Any) -> str:
    """A figure as a repr shows it: an array on one short line."""
    if isinstance(value, np.ndarray):
        return np.array2string(value, separator=", ", threshold=8)
    return repr(value)
