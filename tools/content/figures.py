"""Builds content/figures into clip libraries, portraits and hero stones (see docs/figures.md)."""

import sys

import art
from rigs import cameos
from rigs.catalogue import Catalogue
from rigs.figure import Figure
from rigs.library import Sheet, library_text
from rigs.source import SourceError

INPUTS = ["figures"]


def build(source_dir, out_dir):
    try:
        libraries, drawings = _compile(Catalogue(source_dir / "figures"))
    except SourceError as fault:
        sys.exit(str(fault))
    art.write_pictures(drawings, out_dir, "figures")
    _write_libraries(libraries, out_dir / "figures")


def _compile(catalogue):
    libraries, drawings = {}, []
    for name in catalogue.library_names():
        figure = Figure(catalogue, name)
        sheet = Sheet(figure)
        libraries[name] = library_text(figure, sheet)
        drawings += [sheet.drawing(), *cameos.of(figure)]
    return libraries, drawings


def _write_libraries(libraries, folder):
    texts = {folder / f"{name}.clips": text for name, text in libraries.items()}
    for stale in set(folder.rglob("*.clips")) - texts.keys():
        stale.unlink()
    for path, text in texts.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
