"""The fourteen languages, their string tables, their translations of table texts and their credits."""

import json
import sys

# Folder under content/strings -> suffix of the language's string table and table columns.
LANGUAGES = {
    "Korean": "ko", "English": "en", "Japanese": "jp", "ChineseSimplified": "zh_cn", "ChineseTraditional": "zh_hk",
    "French": "fr", "Deutsch": "de", "Thai": "th", "Russian": "ru", "Spanish": "sp", "Italian": "it",
    "Indonesia": "id", "Portuguese": "pt", "Turkish": "tr",
}
# The credits of a language, in its folder under content/strings: plain text with the same markup as the English.
CREDITS = "SpecialThanks.txt"


def read_pairs(file):
    """The file's members as a list, so that an id repeated within one file is seen too."""
    try:
        return json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=list)
    except json.JSONDecodeError as error:
        sys.exit(f"{file}:{error.lineno}: error: {error.msg}")


def merge_folder(folder):
    texts, origins = {}, {}
    for file in sorted(folder.glob("*.json")):
        for key, text in read_pairs(file):
            if not isinstance(text, str):
                sys.exit(f"{file}: error: {key} is not a text")
            if texts.setdefault(key, text) != text:
                sys.exit(f"{file}: error: {key} has a different text in {origins[key]}")
            origins.setdefault(key, file)
    return texts


def string_tables(strings_dir):
    """Language suffix -> {id: text}; English stands in for whatever a language has not translated."""
    english = merge_folder(strings_dir / "English")
    return {suffix: english | merge_folder(strings_dir / language) for language, suffix in LANGUAGES.items()}


def table_translations(strings_dir):
    """Language suffix -> {English table text: translation}."""
    return {suffix: merge_folder(strings_dir / language / "tables") for language, suffix in LANGUAGES.items()}


def credits(strings_dir):
    """Language suffix -> its credits; English stands in for a language that has none."""
    english = (strings_dir / "English" / CREDITS).read_text(encoding="utf-8")
    found = {language: strings_dir / language / CREDITS for language in LANGUAGES}
    return {suffix: found[language].read_text(encoding="utf-8") if found[language].exists() else english
            for language, suffix in LANGUAGES.items()}
