#!/usr/bin/env python3
"""The Python module's stub (__init__.pyi), its keywords made from padtool's request vocabulary.

  stub_from_vocabulary.py VOCABULARY STUB_IN STUB

In STUB_IN each of design, analyse and splitter keeps its positional parameters by hand and the
line `# @KEYWORDS <function>@` after its `*,`: there go the keyword-only parameters, one per
option the Python module offers for that command (the name with "_" for "-"), typed by the
option's kind.
"""

import json
import re
import sys


def python_type(option):
    """The type a keyword takes, from its option's kind and unit."""
    kind, unit = option["kind"], option["unit"]
    if kind == "flag":
        return "bool"
    if kind == "word":
        # Words that are whole numbers (--legs 1 or 2) are given as ints.
        return "int" if all(c.isdigit() for c in option["choices"]) else "str"
    if kind == "words":
        return "Union[str, Sequence[str]]"
    if kind == "numbers":
        return "Frequencies" if unit == "Hz" else "Sequence[Number]"
    if kind == "range":
        return {"Hz": "FrequencyRange", "C": "TemperatureRange"}.get(unit, "Union[Number, str]")
    if kind == "text":
        return "Parasitics" if option["name"] == "parasitics" else "str"
    # A number: a count has no unit and is an int; a level in dB or percent is a number; a
    # quantity may be its text with a unit ("27dBm", "85C").
    if unit == "":
        return "int"
    return "Number" if unit in ("dB", "%") else "Union[Number, str]"


def keywords(vocabulary, command, positional):
    lines, seen = [], set()
    for option in vocabulary["options"]:
        name = option["name"].replace("-", "_")
        # An alias ("optimize") is a row of its own with its option's help: the stub names the
        # option once.
        key = (option["help"], tuple(option["commands"]))
        if ("python" not in option["faces"] or command not in option["commands"]
                or name in positional or key in seen):
            continue
        seen.add(key)
        lines.append(f"    {name}: Optional[{python_type(option)}] = ...,")
    return "\n".join(lines)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as source:
        vocabulary = json.load(source)
    with open(argv[2], encoding="utf-8") as source:
        stub = source.read()

    def fill(match):
        function = match.group(1)
        head = stub[stub.index(f"def {function}(\n"):match.start()]
        positional = set(re.findall(r"^    (\w+):", head, re.MULTILINE))
        command = "analyse" if function == "analyse" else function
        return keywords(vocabulary, command, positional)

    made = re.sub(r"^    # @KEYWORDS (\w+)@$", fill, stub, flags=re.MULTILINE)
    with open(argv[3], "w", encoding="utf-8") as out:
        out.write(made)


if __name__ == "__main__":
    main(sys.argv)
