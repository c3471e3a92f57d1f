"""A request to padtool's engine from Python's keyword arguments.

A request is a mapping of padtool's long option names (``return-loss-limit`` for the keyword
``return_loss_limit``) to their values, plus the command. The options, their kinds and the
commands that must have them are padtool's request vocabulary, which the engine gives; each
keyword is checked as its kind is (padcalc/_kinds.py: a wrong type raises TypeError) and turned
into the value the option takes; whether the value is acceptable (a resistance of at least 1
ohm, a known series) is the engine's to say, in its own words, as a ValueError.

A command's function takes its few positional parameters and ``**options``; keywords_of() gives
it the signature that lists every keyword the vocabulary offers the command (what help(),
inspect and editors show, and what the generated type stub declares), so that a keyword is
written nowhere in the module by hand.
"""

from __future__ import annotations

import functools
import inspect
import json
from typing import Any, Callable, Mapping, TypeVar

from . import _engine, _kinds


@functools.lru_cache(maxsize=None)
def vocabulary() -> dict[str, Any]:
    """padtool's request vocabulary: every option, its kind and the commands that take it, as
    the engine answers the request {"query": "options"}."""
    return json.loads(_engine._query(json.dumps({"query": "options"})))["vocabulary"]


@functools.lru_cache(maxsize=None)
def options() -> dict[str, tuple[Mapping[str, Any], _kinds.Check]]:
    """Each keyword the module takes, the option's name with "_" for "-": the vocabulary's
    option and the check of its kind."""
    return {
        option["name"].replace("-", "_"): (option, _kinds.form(option).check)
        for option in vocabulary()["options"]
        if _kinds.offered(option)
    }


Function = TypeVar("Function", bound=Callable[..., Any])


def keywords_of(command: str) -> Callable[[Function], Function]:
    """Gives a command's function (its positional parameters and ``**options``) the signature
    with every keyword the vocabulary offers the command, in the vocabulary's order, each
    optional with the type of its kind."""

    def signed(function: Function) -> Function:
        signature = inspect.signature(function)
        parameters = [
            p for p in signature.parameters.values() if p.kind is not inspect.Parameter.VAR_KEYWORD
        ]
        taken = {p.name for p in parameters}
        for keyword, (option, _) in options().items():
            if command in option["commands"] and keyword not in taken:
                parameters.append(
                    inspect.Parameter(
                        keyword,
                        inspect.Parameter.KEYWORD_ONLY,
                        default=None,
                        annotation=f"Optional[{_kinds.form(option).stub}]",
                    )
                )
        function.__signature__ = signature.replace(parameters=parameters)  # type: ignore[attr-defined]
        return function

    return signed


def request(command: str, **keywords: Any) -> dict[str, Any]:
    """The request of a command; a keyword given as None is left out (padtool's default), but
    for an option the command cannot do without, to which None is a wrong type. A keyword the
    command does not take is a TypeError, as Python words it for any function."""
    out: dict[str, Any] = {"command": command}
    for keyword, value in keywords.items():
        entry = options().get(keyword)
        if entry is None or command not in entry[0]["commands"]:
            raise TypeError(f"{command}() got an unexpected keyword argument '{keyword}'")
        option, check = entry
        if value is None and command not in option["required"]:
            continue
        out[option["name"]] = check(keyword, value)
    return out


def run(req: Mapping[str, Any]) -> dict[str, Any]:
    """The engine's report of a request, as parsed JSON."""
    return json.loads(_engine._run(json.dumps(req)))


def table(req: Mapping[str, Any]) -> str:
    """padtool's table of a request."""
    return _engine._run(json.dumps(req), "table")
