"""Gathers the parts and figures of all files, and works out what each figure inherits."""

from dataclasses import dataclass, field

from .source import Line, read_lines

_SETTINGS = {"scale": "1", "facing": "right", "outline": "8", "density": "2", "portrait": "", "gem": "blue",
             "still": "", "statue": "", "alias": ""}


@dataclass
class Design:
    """All that is said about a figure, by its own lines and by those of the figures it builds on."""

    line: Line
    bones: dict = field(default_factory=dict)
    clips: dict = field(default_factory=dict)  # a name's clip lines: the first, then those that amend it
    slots: dict = field(default_factory=dict)  # a slot's `use` lines
    roles: dict = field(default_factory=dict)
    settings: dict = field(default_factory=lambda: dict(_SETTINGS))

    @property
    def name(self):
        return self.line.word(0)

    def number(self, setting):
        return self.line.numbers(self.settings[setting])[0]


class Catalogue:
    """Every part and figure under a folder, by name."""

    def __init__(self, folder):
        self.parts, self.figures = {}, {}
        for path in sorted(folder.rglob("*.fig")):
            for line in read_lines(path):
                self._add(line)

    def library_names(self):
        """Figures named by a path are built; the others are only built upon."""
        return [name for name in self.figures if "/" in name]

    def design(self, name):
        design = Design(self.figures[name])
        for line in self._lineage(design.line, ()):
            _dress(design, line)
            for child in line.children:
                _absorb(design, child)
        return design

    def _add(self, line):
        if line.verb not in ("part", "figure"):
            raise line.error(f"expected 'part' or 'figure', not '{line.verb}'")
        known = self.parts if line.verb == "part" else self.figures
        if line.word(0) in known:
            raise line.error(f"'{line.word(0)}' is already defined at {known[line.word(0)].place}")
        known[line.word(0)] = line

    def _lineage(self, line, heirs):
        if line in heirs:
            raise line.error("this figure builds on itself")
        lines = []
        for base in bases_of(line):
            if base not in self.figures:
                raise line.error(f"unknown figure '{base}'")
            lines += [older for older in self._lineage(self.figures[base], (*heirs, line)) if older not in lines]
        return [*lines, line]


def bases_of(line):
    return line.words[line.words.index(":") + 1:] if ":" in line.words else []


def add_bone(bones, line):
    """A bone is drawn over those before it, unless it names its place; one that exists keeps its place."""
    neighbour = line.options.get("behind") or line.options.get("over")
    if not neighbour:
        return {**bones, line.word(0): line}
    entries = [entry for entry in bones.items() if entry[0] != line.word(0)]
    names = [name for name, _ in entries]
    if neighbour not in names:
        raise line.error(f"unknown bone '{neighbour}'")
    entries.insert(names.index(neighbour) + ("over" in line.options), (line.word(0), line))
    return dict(entries)


def _absorb(design, line):
    if line.verb == "set":
        _dress(design, line)
    elif line.verb == "bone":
        design.bones = add_bone(design.bones, line)
    elif line.verb == "clip":
        inherited = []
        for base in bases_of(line):
            if base not in design.clips:
                raise line.error(f"unknown clip '{base}'")
            inherited += design.clips[base]
        design.clips[line.word(0)] = [*inherited, line]
    else:
        raise line.error(f"expected 'set', 'bone' or 'clip', not '{line.verb}'")


def _dress(design, line):
    for key, value in line.options.items():
        if key.startswith("$"):
            design.roles[key] = value
        elif key in _SETTINGS:
            design.settings[key] = value
        else:
            worn = design.slots.get(key.rstrip("+"), []) if key.endswith("+") else []
            parts = [Line("use", [part], {}, line.place) for part in value.split(",") if part]
            design.slots[key.rstrip("+")] = worn + parts
