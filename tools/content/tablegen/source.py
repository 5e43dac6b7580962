"""Reading the CSV sources."""

import csv
import sys


def fail(table, message):
    sys.exit(f"content/tables/{table}.csv: error: {message}")


def read_csv(file):
    """The rows as dictionaries. A cell writes a line break as \\n."""
    with file.open(encoding="utf-8", newline="") as stream:
        reader = csv.DictReader(stream)
        rows = []
        for row in reader:
            if None in row or None in row.values():
                sys.exit(f"{file}:{reader.line_num}: error: expected {len(reader.fieldnames)} columns")
            rows.append({column: cell.replace("\\n", "\n") for column, cell in row.items()})
        return rows


def by(column, rows):
    return {row[column]: row for row in rows}


def without(row, *columns):
    return {column: cell for column, cell in row.items() if column not in columns}


def look_up(names, name, table):
    if name not in names:
        fail(table, f"unknown name or code '{name}'")
    return names[name]
