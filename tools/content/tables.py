"""Builds the code tables and the string tables."""

import json

import texts

INPUTS = ["tables", "strings"]


def build(source_dir, out_dir):
    tables_dir = out_dir / "tables"
    tables_dir.mkdir(parents=True, exist_ok=True)
    for name, table in texts.string_tables(source_dir / "strings").items():
        (tables_dir / f"{name}.json").write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")
