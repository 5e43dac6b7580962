"""Turns the shorthand of a sheet (see docs/art.md) into plain, self-contained SVG."""

import dataclasses
import re
from xml.sax.saxutils import escape, quoteattr

from . import palette

_COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color")
# These draw nothing where they stand; they are copied in when something refers to them.
_DEFINITIONS = {"defs", "clipPath", "mask", "pattern", "linearGradient", "radialGradient", "variant", "style", "title"}
_PLACING = ("transform", "at", "rotate", "scale", "flip")
_NOT_COPIED = {"id", "class", "with", "recolor", "outline", "mirror", "flat", "line", *_PLACING}
_SPRITE_ATTRIBUTES = {"name", "size", "box", "slice", "pivot", "zoom", "density", "each"}
_GEOMETRY = {"d", "points", "x", "y", "width", "height", "rx", "ry", "r", "cx", "cy", "fill-rule"}
_VARIABLE = re.compile(r"\{(\w+)\}")
_DEFAULT_DEPTH = "4"
_DEFAULT_SHINE_WIDTH = "3"
_DEFAULT_DENSITY = 2
_MAX_NESTING = 40


@dataclasses.dataclass
class Drawing:
    """One picture, ready to rasterise. Lengths are in the drawing's own coordinates, y down."""

    name: str
    body: str
    box: tuple  # left, top, width, height; None to crop to what is drawn
    pivot: tuple
    borders: tuple  # left, top, right, bottom
    zoom: float  # layout units to one drawn unit
    density: float  # pixels to one layout unit
    origin: str  # file and line


@dataclasses.dataclass
class _Scope:
    """The variables and colour swaps in force at an element."""

    variables: dict
    swaps: tuple = ()
    nesting: int = 0

    def fill_in(self, text):
        return _VARIABLE.sub(self._value, text) if "{" in text else text

    def _value(self, match):
        if match[1] not in self.variables:
            raise ValueError(f"{match[0]} has no value")
        return self.variables[match[1]]

    def inside(self, element, overrides):
        """The scope within `element`, whose own `with` yields to the `overrides` of whoever uses it."""
        own = _pairs(self.fill_in(element.attributes.get("with", "")))
        scope = _Scope({**self.variables, **own, **overrides}, self.swaps, self.nesting + 1)
        if "recolor" in element.attributes:
            scope.swaps = (_pairs(scope.fill_in(element.attributes["recolor"])), *self.swaps)
        return scope

    def colour(self, text):
        return palette.colour(text, self.swaps)


def _pairs(text):
    if any("=" not in pair for pair in text.split()):
        raise ValueError(f'expected name=value pairs, not "{text}"')
    return dict(pair.split("=", 1) for pair in text.split())


def _numbers(text, *counts):
    """The numbers of `text`, repeated to the last of the allowed `counts`."""
    numbers = tuple(float(word) for word in text.replace(",", " ").split())
    if len(numbers) not in counts:
        raise ValueError(f'expected {" or ".join(map(str, counts))} numbers, not "{text}"')
    return numbers * (counts[-1] // len(numbers))


def _tag(name, attributes, content=""):
    written = "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items())
    return f"<{name}{written}>{content}</{name}>"


def _transform(attributes):
    steps = [attributes.get("transform", "")]
    for key, step in (("at", "translate"), ("rotate", "rotate"), ("scale", "scale")):
        if key in attributes:
            steps.append(f"{step}({attributes[key]})")
    if "flip" in attributes:
        steps.append("scale(1 -1)" if attributes["flip"] == "y" else "scale(-1 1)")
    return " ".join(steps).strip()


class _Expander:
    """Writes out one sprite, inlining every part that it uses."""

    def __init__(self, library):
        self._library = library
        self._definitions = []

    def sprite(self, element, variables, swaps):
        content = self._element(element, _Scope({}, swaps), variables)
        return f"<defs>{''.join(self._definitions)}</defs>{content}"

    def _define(self, tag, attributes, content):
        name = f"d{len(self._definitions)}"
        self._definitions.append(_tag(tag, {**attributes, "id": name}, content))
        return name

    def _children(self, element, scope):
        drawn = (child for child in element.children if child.tag not in _DEFINITIONS)
        return escape(scope.fill_in(element.text)) + "".join(self._element(child, scope, {}) for child in drawn)

    def _element(self, element, outer, overrides):
        try:
            if outer.nesting > _MAX_NESTING:
                raise ValueError("this part uses itself")
            scope = outer.inside(element, overrides)
            written = {key: scope.fill_in(value) for key, value in element.attributes.items() if key != "with"}
            markup = self._draw(element, written, scope)
            if "mirror" in written:
                markup += _tag("g", {"transform": "scale(-1 1)"}, markup)
            if "outline" in written:
                markup = "".join(_tag("g", {"stroke-width": width}, markup) for width in written["outline"].split())
            return markup
        except ValueError as error:
            raise element.error(error) from None

    def _draw(self, element, written, scope):
        attributes = self._attributes(element, written, scope)
        if element.tag == "use":
            return self._use(element, attributes, scope)
        if element.tag == "sprite":
            attributes = {key: value for key, value in attributes.items() if key not in _SPRITE_ATTRIBUTES}
            return _tag("g", attributes, self._children(element, scope))
        if "paint" in attributes:
            return self._painted(element, attributes, scope)
        return _tag(element.tag, attributes, self._children(element, scope))

    def _attributes(self, element, written, scope):
        attributes = {}
        if written.get("class") == "ink":
            attributes.update(fill="none", stroke="ink")
        if "flat" in written:
            attributes.update(fill=written["flat"], stroke="ink")
        if "line" in written:
            attributes.update(self._line(written["line"]))
        attributes.update((key, value) for key, value in written.items() if key not in _NOT_COPIED)
        if transform := _transform(written):
            attributes["transform"] = transform
        for key, value in attributes.items():
            if value.startswith("url("):
                attributes[key] = self._copy_definition(value[4:-1], element, scope)
            elif key in _COLOUR_ATTRIBUTES:
                attributes[key] = scope.colour(value)
        return attributes

    @staticmethod
    def _line(text):
        words = text.split()
        has_width = len(words) > (2 if "~" in text else 1)
        width = {"stroke-width": words.pop()} if has_width else {}
        return {"fill": "none", "stroke": " ".join(words), **width}

    def _copy_definition(self, reference, user, scope):
        source = self._library.find(reference, user)
        inner = scope.inside(source, {})
        written = {key: inner.fill_in(value) for key, value in source.attributes.items()}
        name = self._define(source.tag, self._attributes(source, written, inner), self._children(source, inner))
        return f"url(#{name})"

    def _use(self, element, attributes, scope):
        part = self._library.find(attributes.pop("href", ""), element)
        given = {name: scope.variables[name] for name in _pairs(element.attributes.get("with", ""))}
        markup = self._element(part, scope, given)
        if part.children or "paint" in part.attributes:
            shift = f" translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
            return _tag("g", {**attributes, "transform": attributes.get("transform", "") + shift}, markup)
        # A bare shape stays behind a <use>, which unlike a group may stand in a clip path.
        name = f"d{len(self._definitions)}"
        self._definitions.append(markup.replace(">", f' id="{name}">', 1))
        return _tag("use", {**attributes, "href": "#" + name})

    def _painted(self, element, attributes, scope):
        """Shade, the base moved up and left over it, the details, one highlight, and ink around it all."""
        ramp = attributes.pop("paint")
        if ramp not in palette.RAMPS:
            raise ValueError(f'unknown ramp "{ramp}"')
        right, down = _numbers(attributes.pop("depth", _DEFAULT_DEPTH), 1, 2)
        shine, shine_width = attributes.pop("shine", None), attributes.pop("shine-width", _DEFAULT_SHINE_WIDTH)
        ink = attributes.pop("ink", None)
        geometry = {key: attributes.pop(key) for key in list(attributes) if key in _GEOMETRY}

        inside = _tag(element.tag, {**geometry, "fill": scope.colour(ramp + ".lo")})
        inside += _tag(element.tag, {**geometry, "fill": scope.colour(ramp), "transform": f"translate({-right} {-down})"})
        inside += self._children(element, scope)
        if shine:
            highlight = scope.colour(ramp + ".hi")
            inside += _tag("path", {"d": shine, "fill": "none", "stroke": highlight, "stroke-width": shine_width})
        rule = {"clip-rule": geometry.get("fill-rule", "nonzero")}
        clip = self._define("clipPath", {}, _tag(element.tag, {**geometry, **rule}))
        markup = _tag("g", {"clip-path": f"url(#{clip})"}, inside)
        if ink != "none":
            width = {"stroke-width": ink} if ink else {}
            markup += _tag(element.tag, {**geometry, "fill": "none", "stroke": palette.INK, **width})
        return _tag("g", attributes, markup)


def _versions(sprite):
    """Yields the element that names each picture made from `sprite`, its variables and its colour swaps."""
    if "each" in sprite.attributes:
        variable, _, values = sprite.attributes["each"].partition(":")
        for value in values.split():
            yield sprite, {variable.strip(): value}, ()
    elif "name" in sprite.attributes:
        yield sprite, {}, ()
    for variant in (child for child in sprite.children if child.tag == "variant"):
        yield variant, _pairs(variant.attributes.get("with", "")), (_pairs(variant.attributes.get("recolor", "")),)


def _box(attributes):
    if "box" in attributes:
        return _numbers(attributes["box"], 4)
    if "size" in attributes:
        width, height = _numbers(attributes["size"], 1, 2)
        return (-width / 2, -height / 2, width, height)
    return None


def drawings_of(sprite, library):
    """Every picture that one <sprite> element stands for."""
    try:
        for namer, variables, swaps in _versions(sprite):
            scope = _Scope({}).inside(sprite, variables)
            attributes = {key: scope.fill_in(value) for key, value in {**sprite.attributes, **namer.attributes}.items()}
            if "name" not in namer.attributes:
                raise namer.error("a picture needs a name")
            yield Drawing(
                name=attributes["name"],
                body=_Expander(library).sprite(sprite, variables, swaps),
                box=_box(attributes),
                pivot=_numbers(attributes.get("pivot", "0 0"), 2),
                borders=_numbers(attributes.get("slice", "0"), 1, 2, 4),
                zoom=float(attributes.get("zoom", 1)),
                density=float(attributes.get("density", _DEFAULT_DENSITY)),
                origin=f"{namer.sheet.path}:{namer.line}",
            )
    except ValueError as error:
        raise sprite.error(error) from None
