"""The Debian package python3-padcalc as cpack made it for this test run: what it holds, what it
depends on, the module imported from it, and lintian's verdict; the padcalc package holds none
of it."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

import padcalc

PACKAGE_DIR = os.environ.get("PADCALC_PACKAGE_DIR")
MODULE_DIR = "usr/lib/python3/dist-packages/padcalc"

pytestmark = pytest.mark.skipif(
    not PACKAGE_DIR or not shutil.which("dpkg-deb"), reason="no package made, or no dpkg-deb"
)


def package(name):
    found = sorted(Path(PACKAGE_DIR).glob(f"{name}_{padcalc.__version__}_*.deb"))
    assert found, f"no {name} package of release {padcalc.__version__} in {PACKAGE_DIR}"
    return str(found[0])


def dpkg_deb(*args):
    done = subprocess.run(["dpkg-deb", *args], capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    return done.stdout


def test_holds_the_module_and_its_documents():
    contents = dpkg_deb("--contents", package("python3-padcalc"))
    for name in ["__init__.py", "_figures.py", "_interpreter.py", "_kinds.py", "_request.py",
                 "_response.py", "__init__.pyi", "py.typed"]:  # fmt: skip
        assert f" ./{MODULE_DIR}/{name}\n" in contents, name
    assert f"./{MODULE_DIR}/_engine.cpython-" in contents
    assert " ./usr/share/doc/python3-padcalc/copyright\n" in contents
    assert "dist-packages" not in dpkg_deb("--contents", package("padcalc"))


def test_depends_on_its_python_and_numpy():
    fields = dpkg_deb("--field", package("python3-padcalc"))
    assert "Package: python3-padcalc\n" in fields
    assert "Section: python\n" in fields
    depends = next(line for line in fields.splitlines() if line.startswith("Depends: "))
    major, minor = sys.version_info[:2]
    for needed in [f"python3 (>= {major}.{minor})", f"python3 (<< {major}.{minor + 1})",
                   "python3-numpy", "libstdc++6 (>= "]:  # fmt: skip
        assert needed in depends, depends
    assert "Recommends: python3-scikit-rf\n" in fields


def test_module_imports_from_the_unpacked_package(tmp_path):
    dpkg_deb("-x", package("python3-padcalc"), str(tmp_path))
    script = "import padcalc; print(padcalc.__file__); print(padcalc.design(50, 600, 20).resistors[0].ohms)"
    env = {**os.environ, "PYTHONPATH": str(tmp_path / "usr/lib/python3/dist-packages")}
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                          env=env, check=False)  # fmt: skip
    assert done.returncode == 0, done.stderr
    where, ohms = done.stdout.splitlines()
    assert where.startswith(str(tmp_path))
    assert float(ohms) == padcalc.design(50, 600, 20).resistors[0].ohms


@pytest.mark.skipif(not shutil.which("lintian"), reason="lintian is not installed")
def test_lintian_finds_no_error():
    done = subprocess.run(
        ["lintian", "--allow-root", "--fail-on", "error", package("python3-padcalc")],
        capture_output=True, text=True, check=False, timeout=240,
    )  # fmt: skip
    assert done.returncode == 0, done.stdout + done.stderr
    assert "E: " not in done.stdout, done.stdout
