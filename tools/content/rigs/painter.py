"""Turns drawing lines into SVG, following the art rules: one shade, one highlight, one ink."""

import hashlib
from dataclasses import dataclass

from . import geometry, palette

INK_WIDTH = 3
DETAIL_INK_WIDTH = 2.2
_PLACING_OPTIONS = ("at", "turn", "scale", "alpha", "twin", "ring")


@dataclass(frozen=True)
class Picture:
    """A drawing about its pivot: SVG elements and the box that holds them."""

    svg: str
    box: tuple


@dataclass
class _Layers:
    """What some lines draw: the art, the strokes of its heavy outer contour, and points that enclose both."""

    art: str = ""
    contour: str = ""
    points: tuple = ()

    def __add__(self, other):
        return _Layers(self.art + other.art, self.contour + other.contour, (*self.points, *other.points))

    def placed(self, matrix, alpha=1):
        opening = f'<g transform="{geometry.to_svg(matrix)}"' + (f' opacity="{alpha:g}">' if alpha < 1 else ">")
        contour = f"{opening}{self.contour}</g>" if self.contour else ""
        return _Layers(f"{opening}{self.art}</g>", contour, [geometry.apply(matrix, point) for point in self.points])


class Painter:
    """Draws parts in a figure's colours."""

    def __init__(self, parts, contour_width):
        self._parts = parts
        self._contour_width = contour_width

    def paint(self, lines, roles):
        """Returns the picture of some drawing lines and that of their outer contour; either may be None."""
        layers = self._draw_all(lines, roles)
        if not layers.points:
            return None, None
        box = geometry.box_around(layers.points)
        has_contour = layers.contour and self._contour_width
        return Picture(layers.art, box), Picture(layers.contour, box) if has_contour else None

    def _draw_all(self, lines, roles):
        return sum((self._draw(line, roles) for line in lines), _Layers())

    def _draw(self, line, roles):
        verbs = {"shape": self._shape, "flat": self._flat, "fill": self._fill, "line": self._line, "rod": self._rod,
                 "glow": self._glow, "use": self._use, "group": self._group}
        if line.verb not in verbs:
            raise line.error(f"'{line.verb}' draws nothing; expected one of {', '.join(verbs)}")
        line.allow((*_PLACING_OPTIONS, "depth"))
        return _place(line, verbs[line.verb](line, roles))

    def _group(self, line, roles):
        return self._draw_all(line.children, roles)

    def _use(self, line, roles):
        name, *colours = line.word(0).split(":")
        if name not in self._parts:
            raise line.error(f"unknown part '{name}'")
        part = self._parts[name]
        if len(colours) > len(part.options):
            raise line.error(f"'{name}' takes {len(part.options)} colours")
        given = {**part.options, **dict(zip(part.options, colours))}
        own_roles = {role: palette.ramp(line, value, roles) for role, value in given.items()}
        return self._draw_all(part.children, {**roles, **own_roles})

    def _shape(self, line, roles):
        _, base, shade = palette.ramp(line, line.word(0), roles)
        data, box = _measure(line, line.words[1:], self._contour_width or INK_WIDTH)
        depth = line.number("depth", _default_depth(box))
        lit = f'<path d="{data}" fill="{base}" transform="translate({-depth:g} {-depth:g})"/>'
        inside = _clipped(data, lit + self._draw_all(line.children, roles).art)
        art = f'<path d="{data}" fill="{shade}"/>{inside}{_stroke(data, palette.INK, INK_WIDTH)}'
        return _Layers(art, _stroke(data, palette.INK, self._contour_width), geometry.corners(box))

    def _flat(self, line, roles):
        data, box = _measure(line, line.words[1:], self._contour_width or INK_WIDTH)
        art = self._fill(line, roles).art + _stroke(data, palette.INK, DETAIL_INK_WIDTH)
        return _Layers(art, _stroke(data, palette.INK, max(0, self._contour_width - 1)), geometry.corners(box))

    def _fill(self, line, roles):
        data, box = _measure(line, line.words[1:], 0)
        art = f'<path d="{data}" fill="{palette.colour(line, line.word(0), roles)}"/>'
        return _Layers(art + _clipped(data, self._draw_all(line.children, roles).art), "", geometry.corners(box))

    def _line(self, line, roles):
        width = line.numbers(line.word(1))[0]
        data, box = _measure(line, line.words[2:], width)
        return _Layers(_stroke(data, palette.colour(line, line.word(0), roles), width), "", geometry.corners(box))

    def _rod(self, line, roles):
        width = line.numbers(line.word(1))[0]
        contour_width = width + max(self._contour_width, 2 * INK_WIDTH) + 2
        data, box = _measure(line, line.words[2:], contour_width)
        art = _stroke(data, palette.INK, width + 2 * INK_WIDTH - 1) + self._line(line, roles).art
        return _Layers(art, _stroke(data, palette.INK, contour_width), geometry.corners(box))

    def _glow(self, line, roles):
        tint = palette.colour(line, line.word(0), roles)
        data, box = _measure(line, line.words[1:], 0)
        name = "glow" + tint[1:]
        stops = "".join(f'<stop offset="{offset}" stop-color="{tint}" stop-opacity="{opacity}"/>'
                        for offset, opacity in ((0, 1), (0.5, 0.55), (1, 0)))
        art = f'<radialGradient id="{name}">{stops}</radialGradient><path d="{data}" fill="url(#{name})"/>'
        return _Layers(art, "", geometry.corners(box))


def _place(line, layers):
    if not any(option in line.options for option in _PLACING_OPTIONS):
        return layers
    at, scale = line.pair(line.options.get("at", "0")), line.pair(line.options.get("scale", "1"))
    layers = layers.placed(geometry.placement(*at, line.number("turn", 0), *scale), line.number("alpha", 1))
    if "twin" in line.options:
        layers += layers.placed(geometry.placement(2 * line.number("twin", 0), 0, 0, -1, 1))
    count = int(line.number("ring", 1))
    return sum((layers.placed(geometry.placement(0, 0, 360 * i / count, 1, 1)) for i in range(1, count)), layers)


def _measure(line, words, stroke_width):
    data = geometry.outline(line, words)
    try:
        return data, geometry.box_around(geometry.path_points(data), stroke_width / 2 + 0.5)
    except ValueError as fault:
        raise line.error(str(fault)) from None


def _default_depth(box):
    """Bigger shapes get a wider band of shade."""
    narrow_side = min(box[2] - box[0], box[3] - box[1])
    return round(min(9, max(2, narrow_side / 11)))


def _stroke(data, colour, width):
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>'


def _clipped(data, elements):
    if not elements:
        return ""
    # Named after the outline, so that equal drawings are equal text and are stored once.
    name = "clip" + hashlib.sha1(data.encode()).hexdigest()[:10]
    return f'<clipPath id="{name}"><path d="{data}"/></clipPath><g clip-path="url(#{name})">{elements}</g>'
