"""The README's Python session, run as it is written there: each statement after ">>> " in
turn, in one namespace, and what it shows is the text below it. Output that ends in a line of
"..." shows its beginning; a traceback shows its last line, the exception and its message."""

import re
from pathlib import Path

README = Path(__file__).resolve().parents[2] / "README.md"


def session():
    """The (statement, expected output) pairs of the README's Python session."""
    text = README.read_text()
    section = text[text.index("\n## Python\n"):]
    # The block runs on over blank lines, to the next line that is not indented.
    block = re.search(r"\n    \$ PYTHONPATH=build/python \S*python3\n((?:    .*\n|\n)+)", section)
    pairs = []
    for line in block.group(1).rstrip("\n").splitlines():
        line = line[4:]
        if line.startswith(">>> "):
            pairs.append([line[4:], []])
        else:
            pairs[-1][1].append(line)
    return [(statement, "\n".join(shown)) for statement, shown in pairs]


def shown_by(statement, namespace):
    """What the interpreter shows for a statement: an expression's repr, or nothing."""
    try:
        code = compile(statement, "<README>", "eval")
    except SyntaxError:
        exec(compile(statement, "<README>", "exec"), namespace)
        return ""
    value = eval(code, namespace)
    return "" if value is None else repr(value)


def test_readme_session_shows_what_the_module_answers():
    pairs = session()
    assert len(pairs) >= 10, "the README's Python session"
    namespace = {}
    for statement, expected in pairs:
        if expected.startswith("Traceback"):
            last = expected.splitlines()[-1]
            try:
                shown_by(statement, namespace)
            except Exception as error:  # noqa: BLE001 - the README names the type
                assert f"{type(error).__name__}: {error}" == last, statement
            else:
                raise AssertionError(f"{statement} raised nothing; the README shows {last}")
            continue
        shown = shown_by(statement, namespace)
        if expected.endswith("\n..."):
            assert shown.startswith(expected[: -len("...")]), (statement, shown)
        else:
            assert shown == expected, (statement, shown)
