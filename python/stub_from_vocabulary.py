#!/usr/bin/env python3
"""Writes the module's type stub (padcalc/__init__.pyi) from its template and padtool's request
vocabulary, at build time.

    stub_from_vocabulary.py VOCABULARY_JSON TEMPLATE KINDS_PY OUTPUT

The template is the stub with, in each function of a command, the line

    # keywords of COMMAND

where that command's keyword parameters go: every option of the vocabulary offered to Python
that the command takes, in the vocabulary's order, but those the function already has before
the line (its positional parameters). Each is declared with the type of its kind as
padcalc/_kinds.py gives it, optional, so a keyword the vocabulary gains is in the stub with its
type the next time the module is built.
"""

import importlib
import json
import re
import sys
from pathlib import Path

MARKER = re.compile(r"^(\s*)# keywords of (\w+)\s*$")
PARAMETER = re.compile(r"^\s*(\w+)\s*:")


def load_kinds(path):
    """padcalc/_kinds.py on its own, imported from its folder (it imports nothing of the
    package, so the package's compiled engine need not be built yet)."""
    path = Path(path).resolve()
    sys.path.insert(0, str(path.parent))
    return importlib.import_module(path.stem)


def keyword_lines(vocabulary, kinds, command, indent, taken):
    lines = []
    for option in vocabulary["options"]:
        keyword = option["name"].replace("-", "_")
        if not kinds.offered(option) or command not in option["commands"]:
            continue
        if keyword in taken:
            continue
        lines.append(f"{indent}{keyword}: Optional[{kinds.form(option).stub}] = ...,")
    return lines


def stub(template, vocabulary, kinds):
    out = []
    taken = set()  # the parameters of the function being written, so far
    for line in template.splitlines():
        if line.startswith("def ") or line.lstrip().startswith("def "):
            taken = set()
        marker = MARKER.match(line)
        if marker:
            indent, command = marker.groups()
            if command not in vocabulary["commands"]:
                raise SystemExit(f"stub template: no command {command} in the vocabulary")
            out += keyword_lines(vocabulary, kinds, command, indent, taken)
            continue
        parameter = PARAMETER.match(line)
        if parameter:
            taken.add(parameter.group(1))
        out.append(line)
    return "\n".join(out) + "\n"


def main():
    vocabulary_path, template_path, kinds_path, output_path = sys.argv[1:5]
    vocabulary = json.loads(Path(vocabulary_path).read_text())
    text = stub(Path(template_path).read_text(), vocabulary, load_kinds(kinds_path))
    output = Path(output_path)
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()
