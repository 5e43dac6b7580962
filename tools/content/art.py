#!/usr/bin/env python3
"""Builds the pictures from content/art (see docs/art.md). Run by itself, it previews one sheet."""

import argparse
import concurrent.futures
import hashlib
import pathlib
import re
import sys

from artwork import raster
from artwork.expand import drawings_of
from artwork.preview import write_preview
from artwork.sheets import ArtError, Library, Sheet

INPUTS = ["art"]


def load(source_dir):
    """All the sheets of a content folder."""
    return Library(pathlib.Path(source_dir) / "art")


def sheet_drawings(sheet, library):
    return [drawing for sprite in sheet.sprites for drawing in drawings_of(sprite, library)]


def expand(markup, library, origin="generated"):
    """The drawings of <sprite> elements that a program wrote; they may use any part of `library`."""
    return sheet_drawings(Sheet(pathlib.Path(origin), f"<sheet>{markup}</sheet>"), library)


def build(source_dir, out_dir):
    library = load(source_dir)
    write_pictures([each for sheet in library.sheets for each in sheet_drawings(sheet, library)], out_dir, "sheets")


def write_pictures(drawings, out_dir, group):
    """Rasterises what changed into art/GROUP/ and lists every picture in art/GROUP.index."""
    _check_names(drawings)
    folder = pathlib.Path(out_dir) / "art" / group
    folder.mkdir(parents=True, exist_ok=True)
    # A file is called DIGEST_left_top_width_height.png, so the folder itself is the record of what is up to date.
    files = {path.stem.partition("_")[0]: path for path in folder.glob("*.png")}
    digests = [_digest(drawing) for drawing in drawings]
    missing = {digest: drawing for digest, drawing in zip(digests, drawings) if digest not in files}
    if missing:
        with concurrent.futures.ProcessPoolExecutor() as pool:
            stems = [folder / digest for digest in missing]
            files.update(zip(missing, pool.map(_rasterise, missing.values(), stems, chunksize=4)))
    for digest in files.keys() - set(digests):
        files[digest].unlink()
    lines = [_index_line(drawing, files[digest]) for digest, drawing in zip(digests, drawings)]
    folder.with_suffix(".index").write_text("".join(lines), encoding="utf-8")


def _check_names(drawings):
    origins = {}
    for drawing in drawings:
        if drawing.name in origins:
            raise ArtError(f'{drawing.origin}: "{drawing.name}" is already drawn at {origins[drawing.name]}')
        origins[drawing.name] = drawing.origin


def _digest(drawing):
    return hashlib.sha256(repr((drawing.body, drawing.box, drawing.zoom * drawing.density)).encode()).hexdigest()[:20]


def _rasterise(drawing, stem):
    try:
        box = drawing.box or raster.inked_box(drawing.body)
        unfinished = stem.with_suffix(".part")
        raster.write_png(drawing.body, box, drawing.zoom * drawing.density, unfinished)
    except ValueError as error:
        raise ArtError(f"{drawing.origin}: {drawing.name}: {error}") from None
    return unfinished.replace(stem.with_name("_".join([stem.name, *(f"{side:g}" for side in box)]) + ".png"))


def _index_line(drawing, path):
    """Name, file, size in layout units, pivot as fractions from the bottom left, and the four borders."""
    left, top, width, height = map(float, path.stem.split("_")[1:])
    pivot = ((drawing.pivot[0] - left) / width, 1 - (drawing.pivot[1] - top) / height)
    numbers = (width * drawing.zoom, height * drawing.zoom, *pivot, *(side * drawing.zoom for side in drawing.borders))
    return f"{drawing.name}\t{path.parent.name}/{path.name}\t{' '.join(f'{number:g}' for number in numbers)}\n"


def main():
    parser = argparse.ArgumentParser(description="Draws the sprites of some sheets side by side into one PNG.")
    parser.add_argument("sheets", type=pathlib.Path, nargs="+")
    parser.add_argument("png", type=pathlib.Path)
    parser.add_argument("--only", default="", metavar="REGEX", help="show only the sprites whose name matches")
    parser.add_argument("--magnify", type=float, default=1.5)
    options = parser.parse_args()
    if options.png.suffix != ".png":
        parser.error("the last argument is the PNG to write")
    try:
        library = load(pathlib.Path(__file__).resolve().parents[2] / "content")
        known = {sheet.path: sheet for sheet in library.sheets}
        sheets = [known.get(path.resolve()) or Sheet(path, path.read_bytes()) for path in options.sheets]
        drawings = [each for sheet in sheets for each in sheet_drawings(sheet, library)]
        write_preview([each for each in drawings if re.search(options.only, each.name)], options.png, options.magnify)
    except OSError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
