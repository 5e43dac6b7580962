#!/usr/bin/env python3
"""Lists the texts and credits that each language lacks, has to spare, or gives other placeholders or markup than the
English, each format that a language leaves as the English one, and every text that says a variant which the language's
glossary names in place of its own term."""

import argparse
import re
import sys
from pathlib import Path

import tables
import texts

# "{0}", "{1:n0}", "[FF0000]", "[-]", "[sup]": what the game reads in a text, as opposed to the player.
MARKS = re.compile(r"\{\d+(?::[^}]*)?\}|\[(?:[0-9A-Fa-f]{6}|-|/?(?:i|s|sub|sup))\]", re.IGNORECASE)
# A glossary's table of variants starts with this header row; its table of terms is the one before.
VARIANTS_HEADER = re.compile(r"^\|\s*Variant\s*\|\s*Say instead\s*\|$")
PLACEHOLDER = re.compile(r"\{\d+(?::[^}]*)?\}")
# "x{0}": the sign of a count, which every language writes so.
COUNT_SIGN = re.compile(r"\bx(?=\{\d)")
# A word in the Latin script.
LATIN_WORD = re.compile(r"[A-Za-z]+")
# Scripts that write words without spaces between them.
UNSPACED = re.compile(r"[\u0E00-\u0E7F\u3040-\u30FF\u3400-\u9FFF\uAC00-\uD7AF]")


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


def glossary_variants(glossary):
    """The glossary's table of variants, as variant -> the term to say instead."""
    variants, in_table = {}, False
    for line in glossary.splitlines():
        line = line.strip()
        if VARIANTS_HEADER.match(line):
            in_table = True
        elif not line.startswith("|"):
            in_table = False
        elif in_table and not set(line) <= set("|- "):
            variant, term = (cell.strip() for cell in line.strip("|").split("|"))
            variants[variant] = term
    return variants


def glossary_terms(glossary):
    """The terms of the glossary's first table, in the language, such as "Lv." or "Deck" in German."""
    terms = []
    for line in glossary.splitlines():
        line = line.strip()
        if not line.startswith("|"):
            if terms:
                break
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) == 2 and not set(line) <= set("|- "):
            terms.append(cells[1])
    return terms[1:]  # the header row names the languages


def left_as_english(english, translated, terms):
    """The formats that a translation gives word for word as in English. Numbers, markup, the sign of a count and the
    terms that the language's glossary keeps as they are in English may stand as they are; words may not."""
    kept = [re.compile(variant_pattern(term).pattern + r"\w*", re.IGNORECASE) for term in terms if LATIN_WORD.search(term)]
    for key, text in english.items():
        if translated.get(key) != text or not PLACEHOLDER.search(text):
            continue
        words = MARKS.sub(" ", COUNT_SIGN.sub("", text))
        for pattern in kept:
            words = pattern.sub(" ", words)
        if LATIN_WORD.search(words):
            yield f"leaves the format {key!r} as the English {text!r}"


def variant_pattern(variant):
    """Where words are spaced, a variant is looked for at the start of a word, in any case and with any ending."""
    start = "" if UNSPACED.search(variant) else r"(?<!\w)"
    return re.compile(start + re.escape(variant), re.IGNORECASE)


def variant_problems(variants, found):
    """`found` maps where a text stands to the text."""
    for variant, term in variants.items():
        pattern = variant_pattern(variant)
        yield from (f"says {variant!r}, not {term!r}, in {where!r}" for where, text in found.items()
                    if pattern.search(text))


def problems(english, translated):
    """Both map a key to its text."""
    for key, text in english.items():
        if key not in translated:
            yield f"lacks {key!r}"
        elif not has_same_marks(text, translated[key]):
            yield f"has other placeholders or markup in {key!r}"
    yield from (f"has {key!r}, which the game does not" for key in translated if key not in english)


def credits_problems(english, file):
    if not file.exists():
        yield f"lacks its credits, {file.name}"
    elif not has_same_marks(english, file.read_text(encoding="utf-8")):
        yield "has other placeholders or markup in its credits"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    source_dir = parser.parse_args().source_dir

    strings = texts.merge_folder(source_dir / "strings" / "English")
    cells = {text: text for text in table_texts(source_dir)}
    english_credits = (source_dir / "strings" / "English" / texts.CREDITS).read_text(encoding="utf-8")
    found = []
    for language in sorted(texts.LANGUAGES.keys()):
        folder = source_dir / "strings" / language
        said = strings | cells
        if language != "English":
            translated = [texts.merge_folder(folder), texts.merge_folder(folder / "tables")]
            for english, translation in zip((strings, cells), translated):
                found += [f"{language} {problem}" for problem in problems(english, translation)]
            glossary = folder / "glossary.md"
            terms = glossary_terms(glossary.read_text(encoding="utf-8")) if glossary.exists() else []
            found += [f"{language} {problem}" for problem in left_as_english(strings, translated[0], terms)]
            said = translated[0] | translated[1]
            found += [f"{language} {problem}" for problem in credits_problems(english_credits, folder / texts.CREDITS)]
        if (glossary := folder / "glossary.md").exists():
            variants = glossary_variants(glossary.read_text(encoding="utf-8"))
            found += [f"{language} {problem}" for problem in variant_problems(variants, said)]
    if found:
        sys.exit("\n".join(found + [f"translations: {len(found)} problems"]))


if __name__ == "__main__":
    main()
