"""Reads sheets of sprites into element trees that remember where they were written."""

import dataclasses
import pathlib
from xml.parsers import expat


class ArtError(SystemExit):
    """A mistake in a sheet, which ends the build; the message starts with its file and line."""


@dataclasses.dataclass(eq=False)
class Element:
    tag: str
    attributes: dict
    sheet: "Sheet"
    line: int
    children: list = dataclasses.field(default_factory=list)
    text: str = ""

    def error(self, message):
        return ArtError(f"{self.sheet.path}:{self.line}: {message}")


def _as_part(variant, sprite):
    """What a <use> of `variant` draws: its sprite, with the variant's values and colours."""
    values = " ".join(each.attributes.get("with", "") for each in (sprite, variant))
    filled_in = dataclasses.replace(sprite, attributes={**sprite.attributes, "with": values})
    colours = {"recolor": variant.attributes.get("recolor", "")}
    return Element("g", colours, variant.sheet, variant.line, [filled_in])


class Sheet:
    """One source file: its sprites, and every element that has an id or a sprite name."""

    def __init__(self, path, markup):
        self.path = path
        self.sprites = []
        self.named = {}
        self._open = []
        self._parser = expat.ParserCreate()
        self._parser.StartElementHandler = self._start
        self._parser.EndElementHandler = lambda tag: self._open.pop()
        self._parser.CharacterDataHandler = self._characters
        try:
            self._parser.Parse(markup, True)
        except expat.ExpatError as error:
            raise ArtError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None

    def _start(self, tag, attributes):
        element = Element(tag, attributes, self, self._parser.CurrentLineNumber)
        if self._open:
            self._open[-1].children.append(element)
        self._open.append(element)
        if tag == "sprite":
            self.sprites.append(element)
            if "name" in attributes:
                self.named.setdefault(attributes["name"], element)
        if tag == "variant" and "name" in attributes:
            self.named.setdefault(attributes["name"], _as_part(element, self._open[-2]))
        if "id" in attributes:
            earlier = self.named.get(attributes["id"])
            if earlier and earlier is not element:
                raise element.error(f'the id "{attributes["id"]}" is already used on line {earlier.line}')
            self.named[attributes["id"]] = element

    def _characters(self, text):
        if self._open[-1].tag in ("text", "tspan"):
            self._open[-1].text += text


class Library:
    """All sheets below a folder, so that one may borrow the parts of another."""

    def __init__(self, folder):
        paths = sorted(pathlib.Path(folder).rglob("*.svg"))
        self.sheets = [Sheet(path, path.read_bytes()) for path in paths]
        self._named = {}
        for sheet in self.sheets:
            for name, element in sheet.named.items():
                self._named.setdefault(name, []).append(element)

    def __contains__(self, name):
        return name in self._named

    def find(self, reference, user):
        """The element for "#id" or "sheet#id": in the sheet of `user` if it has one, else wherever it is."""
        stem, _, name = reference.partition("#")
        if not stem and name in user.sheet.named:
            return user.sheet.named[name]
        found = [each for each in self._named.get(name, []) if not stem or each.sheet.path.stem == stem]
        if not found:
            raise user.error(f'nothing is called "{reference}"')
        if len(found) > 1:
            choices = " or ".join(f'"{each.sheet.path.stem}#{name}"' for each in found)
            raise user.error(f'"{reference}" could mean {choices}')
        return found[0]
