#!/usr/bin/env python3
"""The faces of padtool's request vocabulary that are files: made at build time from the
vocabulary's JSON (padtool_vocabulary), so that they cannot drift from the options padtool takes.

  vocabulary_faces.py man VOCABULARY PAGE_IN PAGE      the manual page, its OPTIONS generated
  vocabulary_faces.py completion VOCABULARY TEMPLATE OUT   the bash completion

The manual page's source keeps the comment line `.\\" OPTIONS (made at build time ...)` where
the OPTIONS section goes; the
completion's template keeps `@VALUES@` (the words each option's value may be) and `@COMMANDS@`
(each command's options).
"""

import json
import sys


def roff(text):
    """Text as roff shows it: backslashes and hyphens escaped, no line opening a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\n".join(("\\&" + line if line.startswith((".", "'")) else line)
                     for line in text.split("\n"))


def spoken(words, last="and"):
    words = list(words)
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + f" {last} " + words[-1]


def cli_options(vocabulary):
    return [o for o in vocabulary["options"] if "cli" in o["faces"]]


def options_section(vocabulary):
    every = vocabulary["commands"]
    # An alias is a row of its own with the same help: shown once, beside its option.
    rows, seen = [], {}
    for option in cli_options(vocabulary):
        key = (option["help"], option["metavar"], tuple(option["commands"]))
        if key in seen:
            seen[key]["aliases"].append(option["name"])
            continue
        seen[key] = dict(option, aliases=[])
        rows.append(seen[key])
    lines = [".SH OPTIONS",
             "Every option of a command, by group; each is also a key of a request (see",
             ".B BATCH REQUESTS",
             "below).",
             "This section is made from padtool's own table of options."]
    for group in vocabulary["groups"]:
        members = [o for o in rows if o["group"] == group["name"]]
        if not members:
            continue
        lines.append(".SS " + group["title"])
        for option in members:
            names = " ".join("\\-\\-" + name.replace("-", "\\-")
                             for name in [option["name"]] + option["aliases"])
            lines.append(".TP")
            if option["kind"] == "flag":
                lines.append(".B " + names)
            else:
                lines.append(".BI " + names + ' " ' + roff(option["metavar"]) + '"')
            text = option["help"].rstrip(".") + "."
            lines.append(roff(text))
            notes = []
            if option["commands"] != every:
                notes.append("Of " + spoken(option["commands"], "and") + ".")
            if option["required"]:
                notes.append("Required" + ("" if option["required"] == option["commands"]
                                           else " by " + spoken(option["required"], "and")) + ".")
            if option["kind"] in ("word", "words") and option["choices"]:
                notes.append("One of " if option["kind"] == "word" else "Any of ")
                notes[-1] += ", ".join(option["choices"]) + "."
            if notes:
                lines.append(".br")
                lines.append(roff(" ".join(notes)))
    return "\n".join(lines)


def make_page(vocabulary, page_in, page_out):
    marker = '.\\" OPTIONS (made at build time from padtool\'s table of options)'
    with open(page_in, encoding="utf-8") as source:
        text = source.read()
    if marker not in text:
        sys.exit(f"{page_in}: no line {marker} for the OPTIONS section")
    with open(page_out, "w", encoding="utf-8") as out:
        out.write(text.replace(marker, options_section(vocabulary)))


def values_cases(vocabulary):
    """The `case $prev` arms: each option's value, by its kind."""
    lists, words, files, own = [], [], [], []
    for option in cli_options(vocabulary):
        name = "--" + option["name"]
        if option["kind"] == "flag":
            continue
        if option["kind"] == "file":
            files.append(name)
        elif option["kind"] == "words" and option["choices"]:
            lists.append((name, option["choices"]))
        elif option["choices"]:
            words.append((name, option["choices"]))
        else:
            own.append(name)
    arms = []
    for name, choices in lists:
        # A list separated by commas: the words not yet in it, after those that are; the last
        # word stands alone (all, ideal).
        arms.append(f"""        {name})
            local listed= name offered=
            [[ $cur == *,* ]] && listed=${{cur%,*}},
            for name in {' '.join(choices[:-1])}; do
                [[ ,$listed == *,$name,* ]] || offered+=" $listed$name"
            done
            [[ -z $listed ]] && offered+=' {choices[-1]}'
            mapfile -t COMPREPLY < <(compgen -W "$offered" -- "$cur")
            return
            ;;""")
    for name, choices in words:
        arms.append(f"""        {name})
            mapfile -t COMPREPLY < <(compgen -W '{' '.join(choices)}' -- "$cur")
            return
            ;;""")
    if files:
        arms.append(f"""        {' | '.join(files)})
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;""")
    if own:
        arms.append(f"""        {' | '.join(own)})
            COMPREPLY=()  # a value of the user's own
            return
            ;;""")
    return "\n".join(arms)


def commands_cases(vocabulary):
    arms = []
    for command in vocabulary["commands"]:
        names = [ "--" + o["name"] for o in cli_options(vocabulary) if command in o["commands"]]
        label = "analyse | analyze" if command == "analyse" else command
        arms.append(f"""        {label})
            options='{' '.join(names + ['--help'])}'
            ;;""")
    return "\n".join(arms)


def command_words(vocabulary):
    """Every command the completion knows: the vocabulary's, analyze beside analyse, and batch."""
    words = []
    for command in vocabulary["commands"]:
        words += [command, "analyze"] if command == "analyse" else [command]
    return words + ["batch"]


def make_completion(vocabulary, template, out_path):
    with open(template, encoding="utf-8") as source:
        text = source.read()
    text = text.replace("@VALUES@", values_cases(vocabulary))
    text = text.replace("@COMMANDS@", commands_cases(vocabulary))
    text = text.replace("@COMMAND_WORDS@", " | ".join(command_words(vocabulary)))
    text = text.replace("@COMMAND_LIST@", " ".join(command_words(vocabulary)))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(text)


def main(argv):
    if len(argv) != 5 or argv[1] not in ("man", "completion"):
        sys.exit(__doc__)
    with open(argv[2], encoding="utf-8") as source:
        vocabulary = json.load(source)
    (make_page if argv[1] == "man" else make_completion)(vocabulary, argv[3], argv[4])


if __name__ == "__main__":
    main(sys.argv)
