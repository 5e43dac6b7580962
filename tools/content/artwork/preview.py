"""A contact sheet: drawings side by side with their names, to look at while drawing."""

import re
from xml.sax.saxutils import escape

from . import palette, raster

_WIDTH = 1000
_GAP = 12
_CAPTION_HEIGHT = 14
_CAPTION_LETTER_WIDTH = 5.8
_BACKGROUND = "#B9C4D6"


def write_preview(drawings, path, magnification=1.5):
    cells = []
    x, y, row_height = _GAP, _GAP, 0
    for number, drawing in enumerate(drawings):
        box = drawing.box or raster.inked_box(drawing.body)
        width, height = box[2] * drawing.zoom, box[3] * drawing.zoom
        cell_width = max(width, len(drawing.name) * _CAPTION_LETTER_WIDTH)
        if x + cell_width > _WIDTH and x > _GAP:
            x, y, row_height = _GAP, y + row_height + _GAP, 0
        body = re.sub(r'(id="|#)d(\d+)(?=["\)])', rf"\1p{number}d\2", drawing.body)
        frame = f'x="{x}" y="{y + _CAPTION_HEIGHT}" width="{width}" height="{height}"'
        cells.append(
            f'<text x="{x}" y="{y + 9}" font-size="9" fill="{palette.INK}">{escape(drawing.name)}</text>'
            f'<rect {frame} fill="#FFFFFF" opacity=".2"/>'
            f'<svg {frame} viewBox="{" ".join(map(str, box))}">{body}</svg>'
        )
        x += cell_width + _GAP
        row_height = max(row_height, height + _CAPTION_HEIGHT)
    height = y + row_height + _GAP
    background = f'<rect width="{_WIDTH}" height="{height}" fill="{_BACKGROUND}"/>'
    raster.write_png(background + "".join(cells), (0, 0, _WIDTH, height), magnification, path)
