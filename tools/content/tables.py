"""Builds the code tables and the string tables; see docs/content.md."""

import json
import shutil
import sys

import texts
from tablegen import heroes, progress, references, source, world

INPUTS = ["tables", "strings"]

# Columns that become one column a language.
LOCALISED_COLUMNS = {
    "hr_name", "hr_desc", "im_name", "im_desc", "im_evolution_text", "im_option_name", "sk_name", "sk_desc",
    "so_message", "sn_title", "sn_desc", "dn_name", "dn_ment", "dn_limit_name", "dn_limit_message", "dn_limit_cond",
    "rs_name", "rs_desc", "qd_name", "qd_desc", "qa_name", "qa_desc", "vl_name", "vl_option", "tt_name",
}
NUMERIC_TABLES = {"MonsterSetCode"}


def load(source_dir):
    """Table name -> finished rows, with their texts still in English only."""
    folder = source_dir / "tables"
    sources = {file.relative_to(folder).with_suffix("").as_posix(): source.read_csv(file)
               for file in sorted(folder.rglob("*.csv"))}
    tables = {name: rows for name, rows in sources.items() if not name.startswith("design/")}
    for expansion in (heroes, world, progress):
        tables |= expansion.expand(sources)
    tables["StoryCode"] = [{"so_sid": serial} | row for serial, row in enumerate(tables["StoryCode"], 1)]
    for name in tables.keys() - NUMERIC_TABLES:
        tables[name] = [{column: str(cell) for column, cell in row.items()} for row in tables[name]]
    return tables


def localise(row, translations):
    result = {}
    for column, cell in row.items():
        if column in LOCALISED_COLUMNS:
            result |= {f"{column}_{suffix}": known.get(cell, cell) for suffix, known in translations.items()}
        else:
            result[column] = cell
    return result


def item_descriptions(consumables, translations):
    """The item windows read descriptions from the string table, so each is copied there."""
    return {f"LABEL_ITEM_DESC_{row['im_desc_type']}": translations.get(row["im_desc"], row["im_desc"])
            for row in consumables if row["im_desc_type"] != "0"}


def write_json(folder, name, document):
    text = json.dumps(document, ensure_ascii=False, separators=(",", ":"))
    (folder / f"{name}.json").write_text(text, encoding="utf-8")


def build(source_dir, out_dir):
    tables = load(source_dir)
    if problems := references.problems(tables):
        sys.exit("\n".join(f"content/tables: error: {table}: {message}" for table, message in problems))
    translations = texts.table_translations(source_dir / "strings")
    string_tables = texts.string_tables(source_dir / "strings")

    folder = out_dir / "tables"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, rows in tables.items():
        write_json(folder, name, [localise(row, translations) for row in rows])
    for suffix, strings in string_tables.items():
        descriptions = item_descriptions(tables["ConsumableItemCode"], translations[suffix])
        write_json(folder, "StringTable" if suffix == "ko" else f"StringTable_{suffix}", descriptions | strings)
    for suffix, text in texts.credits(source_dir / "strings").items():
        name = "SpecialThanks" if suffix == "en" else f"SpecialThanks_{suffix}"
        (folder / f"{name}.txt").write_text(text, encoding="utf-8")
