"""The Python the module was built for, and a clear word when another one tries to load it.

The compiled engine (padcalc._engine) is built for one interpreter, named when the build was
configured, and the package leans on that interpreter's numpy: Debian's python3 and its
python3-numpy unless the build was told otherwise. Another Python first on the PATH (a pyenv
one, a virtual environment made without the system's packages) may lack numpy, or be another
version the engine was not compiled for; its import error then says which Python to run.
"""

from __future__ import annotations

import contextlib
import sys
from typing import Iterator

# Filled in by CMake when it lays the package out in the build.
EXECUTABLE = "@Python3_EXECUTABLE@"
VERSION = "@Python3_VERSION@"


def advice(error: ImportError) -> str:
    """Why the module cannot load here, and which Python can load it."""
    here = ".".join(str(n) for n in sys.version_info[:3])
    return (
        f"padcalc cannot load in this Python ({error}): it was built for {EXECUTABLE} "
        f"(Python {VERSION}) and that Python's numpy, and this is {sys.executable} "
        f"(Python {here}). Run {EXECUTABLE}, or a virtual environment made with "
        f"'{EXECUTABLE} -m venv --system-site-packages DIR', which sees the system's numpy "
        f"and scikit-rf."
    )


@contextlib.contextmanager
def loading() -> Iterator[None]:
    """Imports of the engine and numpy: their ImportError becomes one that says what to run."""
    try:
        yield
    except ImportError as error:
        raise ImportError(advice(error), name=error.name, path=error.path) from error
