"""The type stub an editor reads (padcalc/__init__.pyi) declares everything the module exports,
and each function and method with the very parameters the module takes: the same names, in the
same order, of the same kind, the same of them optional."""

import ast
import inspect
from pathlib import Path

import pytest

import padcalc

STUB = ast.parse((Path(padcalc.__file__).parent / "__init__.pyi").read_text())


def stub_definitions(body):
    return {
        node.name: node
        for node in body
        if isinstance(node, (ast.FunctionDef, ast.ClassDef))
    }


def stub_parameters(function):
    """(name, kind, has a default) of each parameter of a stubbed function."""
    a = function.args
    positional = a.posonlyargs + a.args
    first_default = len(positional) - len(a.defaults)
    params = [
        (p.arg, "positional", i >= first_default)
        for i, p in enumerate(positional)
    ]
    params += [(p.arg, "keyword", d is not None) for p, d in zip(a.kwonlyargs, a.kw_defaults)]
    return params


def runtime_parameters(function):
    kinds = {
        inspect.Parameter.POSITIONAL_OR_KEYWORD: "positional",
        inspect.Parameter.POSITIONAL_ONLY: "positional",
        inspect.Parameter.KEYWORD_ONLY: "keyword",
    }
    return [
        (p.name, kinds[p.kind], p.default is not inspect.Parameter.empty)
        for p in inspect.signature(function).parameters.values()
    ]


def test_stub_declares_every_export():
    names = stub_definitions(STUB.body)
    for name in padcalc.__all__:
        assert name in names, f"{name} is not in the stub"


FUNCTIONS = ["design", "analyse", "splitter", "diagnose", "minimum_loss", "series"]


@pytest.mark.parametrize("name", FUNCTIONS)
def test_stub_functions_take_the_modules_parameters(name):
    stub = stub_definitions(STUB.body)[name]
    assert stub_parameters(stub) == runtime_parameters(getattr(padcalc, name))


def test_stub_network_takes_the_modules_parameters():
    design = stub_definitions(STUB.body)["Design"]
    network = stub_definitions(design.body)["network"]
    assert stub_parameters(network) == [("self", "positional", False)] + runtime_parameters(
        padcalc.design(50, 50, 10).network
    )
