"""Writes a figure as the engine loads it: one sheet of pictures, and a text of clips (see ClipLibrary.cpp)."""

import functools
import math

from artwork.expand import Drawing

_GAP = 8  # pixels between pictures, so that neighbours do not bleed in when the sheet is shown small
_LARGEST_SHEET = 4096
# The engine's y points up and its angles turn anticlockwise.
_CHANNEL_SIGNS = (1, -1, -1, 1, 1, 1)


class Sheet:
    """A figure's distinct pictures, packed in rows."""

    def __init__(self, figure):
        self.name, self._origin = "Sheet/" + figure.name, figure.design.line.place
        self._density = figure.design.number("density") * figure.design.number("scale")
        pictures = dict.fromkeys(layer.picture for clip in figure.clips.values() for layer in clip.layers)
        if not pictures:
            raise figure.design.line.error("this figure draws nothing")
        self.pictures = sorted(pictures, key=lambda picture: -self._size(picture)[1])
        self._places = self._pack()
        if max(self.width, self.height) > _LARGEST_SHEET:
            raise figure.design.line.error("too much art for one sheet: lower its density, or scale bones up instead")

    def drawing(self):
        groups = []
        for picture, (x, y) in zip(self.pictures, self._places):
            left, top = picture.box[:2]
            transform = f"translate({x} {y}) scale({self._density:g}) translate({-left:g} {-top:g})"
            groups.append(f'<g transform="{transform}">{picture.svg}</g>')
        box = (0, 0, self.width, self.height)
        return Drawing(self.name, "".join(groups), box, (0, 0), (0, 0, 0, 0), 1, 1, self._origin)

    def entries(self):
        """For each picture: its share of the sheet, then its left, bottom, width and height about the pivot."""
        for picture, (x, y) in zip(self.pictures, self._places):
            width, height = self._size(picture)
            share = x / self.width, y / self.height, width / self.width, height / self.height
            width, height = width / self._density, height / self._density
            yield *share, picture.box[0], -picture.box[1] - height, width, height

    def _size(self, picture):
        left, top, right, bottom = picture.box
        return math.ceil((right - left) * self._density) + 1, math.ceil((bottom - top) * self._density) + 1

    def _pack(self):
        sizes = [self._size(picture) for picture in self.pictures]
        area = sum((width + _GAP) * (height + _GAP) for width, height in sizes)
        self.width = max(math.ceil(math.sqrt(area) * 1.1), max(width for width, _ in sizes) + 2 * _GAP)
        self.height = _GAP
        places, x, y = [], _GAP, _GAP
        for width, height in sizes:
            if x + width + _GAP > self.width:
                x, y = _GAP, self.height
            places.append((x, y))
            x += width + _GAP
            self.height = max(self.height, y + height + _GAP)
        return places


def library_text(figure, sheet):
    scale = figure.design.number("scale")
    facing = -1 if figure.design.settings["facing"] == "left" else 1
    lines = [f"sheet {sheet.name} {facing * scale:g} {scale:g}"]
    lines += ["picture " + " ".join(f"{value:.5g}" for value in entry) for entry in sheet.entries()]
    indices = {picture: index for index, picture in enumerate(sheet.pictures)}
    for name, clip in figure.clips.items():
        lines.append(f"clip {name} {clip.frames} {clip.loops:d}")
        for joint in clip.joints:
            rest = (value * sign for value, sign in zip(joint.rest, _CHANNEL_SIGNS))
            lines.append(f"joint {joint.parent} " + " ".join(f"{value + 0:g}" for value in rest))
            lines += [_track_text(channel, samples) for channel, samples in joint.tracks.items()]
        lines += [f"layer {layer.joint} {indices[layer.picture]} {layer.light:d}" for layer in clip.layers]
        lines += [f"event {frame} {text} {number:g}" for frame, text, number in clip.events]
    return "\n".join(lines) + "\n"


@functools.cache
def _track_text(channel, samples):
    return f"track {channel} " + " ".join(f"{round(value * _CHANNEL_SIGNS[channel], 3):g}" for value in samples)
