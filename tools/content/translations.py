#!/usr/bin/env python3
"""Lists the texts that each language lacks, has to spare, or gives other placeholders or markup than the English."""

import argparse
import re
import sys
from pathlib import Path

import tables
import texts

# "{0}", "{1:n0}", "[FF0000]", "[-]", "[sup]": what the game reads in a text, as opposed to the player.
MARKS = re.compile(r"\{\d+(?::[^}]*)?\}|\[(?:[0-9A-Fa-f]{6}|-|/?(?:i|s|sub|sup))\]", re.IGNORECASE)


def table_texts(source_dir):
    """English table text -> the table and column where it first stands."""
    found = {}
    for name, rows in tables.load(source_dir).items():
        for row in rows:
            for column in tables.LOCALISED_COLUMNS:
                if re.search("[A-Za-z]", row.get(column, "")) and not row[column].startswith("#"):
                    found.setdefault(row[column], f"{name}.{column}")
    return found


def has_same_marks(english, translation):
    return sorted(MARKS.findall(english)) == sorted(MARKS.findall(translation))


def problems(english, translated):
    """Both map a key to its text."""
    for key, text in english.items():
        if key not in translated:
            yield f"lacks {key!r}"
        elif not has_same_marks(text, translated[key]):
            yield f"has other placeholders or markup in {key!r}"
    yield from (f"has {key!r}, which the game does not" for key in translated if key not in english)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    source_dir = parser.parse_args().source_dir

    strings = texts.merge_folder(source_dir / "strings" / "English")
    cells = {text: text for text in table_texts(source_dir)}
    found = []
    for language in sorted(texts.LANGUAGES.keys() - {"English"}):
        folder = source_dir / "strings" / language
        for english, translated in ((strings, folder), (cells, folder / "tables")):
            found += [f"{language} {problem}" for problem in problems(english, texts.merge_folder(translated))]
    if found:
        sys.exit("\n".join(found + [f"translations: {len(found)} problems"]))


if __name__ == "__main__":
    main()
