"""What every test of the Python module shares: padtool itself, run as a program, to compare
the module's answers with."""

import json
import os
import subprocess
from pathlib import Path

import numpy as np
import pytest

# Debian's scikit-rf 0.15 still spells numpy's complex type as the alias numpy 1.24 removed, in
# its conversions between S, Z and Y parameters (its resistor element and renormalize use them).
# The alias is the builtin complex, as it always was.
if "complex" not in np.__dict__:
    np.complex = complex

# ctest names the padtool of this build; by hand, the one in the README's build folder.
PADTOOL = os.environ.get("PADTOOL") or str(
    Path(__file__).resolve().parents[2] / "build" / "padtool" / "padtool"
)


def failed_check(report):
    """Whether a pad of the report failed --check."""
    pads = [report["network"]] if "network" in report else [
        pad for design in report["designs"] for pad in design["pads"]
    ]
    return any(not pad.get("check", {"passed": True})["passed"] for pad in pads)


class Padtool:
    """padtool run as a program, with its exit status, output and error line."""

    path = PADTOOL

    def run(self, args, cwd=None):
        return subprocess.run(
            [self.path, *args], capture_output=True, text=True, cwd=cwd, check=False
        )

    def json(self, args, cwd=None):
        done = self.run([*args, "--format", "json"], cwd)
        # With --check a pad that fails it exits with status 1, its report written all the same.
        assert done.returncode in (0, 1), done.stderr
        report = json.loads(done.stdout)
        assert done.returncode == (1 if failed_check(report) else 0), done.stderr
        return report

    def batch(self, request):
        """The report `padtool batch` gives for one request (a dict)."""
        done = subprocess.run([self.path, "batch"], input=json.dumps(request) + "\n",
                              capture_output=True, text=True, check=False)
        assert done.returncode == 0, done.stdout
        return json.loads(done.stdout)

    def table(self, args):
        done = self.run(args)
        assert done.returncode == 0, done.stderr
        return done.stdout

    def refusal(self, args):
        """padtool's one-line reason for refusing the request of a command line, as its engine
        gives it: the error line of `padtool batch` for the same request (the module's way to
        the engine). Where the command line's own reason is the same, it is checked too."""
        request = {"command": args[0]}
        rest = list(args[1:])
        while rest:
            key = rest.pop(0).removeprefix("--")
            request[key] = rest.pop(0) if rest and not rest[0].startswith("--") else True
        done = subprocess.run([self.path, "batch"], input=json.dumps(request) + "\n",
                              capture_output=True, text=True, check=False)
        assert done.returncode == 2, done.stdout
        reason = json.loads(done.stdout)["error"]
        command_line = self.run(args)
        assert command_line.returncode == 2, command_line.stdout
        line = command_line.stderr.rstrip("\n")
        assert "\n" not in line
        # Only a choice the command line checks before the engine words it otherwise
        # ("--legs: 3 not in {1,2}").
        if " not in {" not in line:
            assert line == "padtool: " + reason
        return reason


@pytest.fixture(scope="session")
def padtool():
    return Padtool()
