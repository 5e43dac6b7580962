"""Reads the indented lines that figure files are made of."""

from dataclasses import dataclass, field


class SourceError(Exception):
    """A fault in a figure file, worded as "file:line: error: ..."."""


@dataclass(eq=False)
class Line:
    """One line: its first word, the plain words after it, its key=value options and the lines indented under it."""

    verb: str
    words: list
    options: dict
    place: str
    children: list = field(default_factory=list)

    def error(self, message):
        return SourceError(f"{self.place}: error: {message}")

    def word(self, index):
        if index >= len(self.words):
            raise self.error(f"'{self.verb}' needs at least {index + 1} values")
        return self.words[index]

    def numbers(self, text):
        try:
            return [float(number) for number in text.split(",")]
        except ValueError:
            raise self.error(f"'{text}' is not a number") from None

    def number(self, option, default):
        return self.numbers(self.options[option])[0] if option in self.options else default

    def pair(self, text):
        """Reads "x,y"; a single number stands for both."""
        numbers = self.numbers(text)
        return numbers[0], numbers[-1]

    def allow(self, known_options):
        for option in self.options:
            if option not in known_options:
                raise self.error(f"'{self.verb}' has no option '{option}'")


def read_lines(path):
    """Returns the unindented lines of a file, each holding the lines under it."""
    top = []
    open_blocks = [(-1, top)]
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        tokens = text.split("//")[0].split()
        if not tokens:
            continue
        words = [token for token in tokens[1:] if "=" not in token]
        options = dict(token.split("=", 1) for token in tokens[1:] if "=" in token)
        line = Line(tokens[0], words, options, f"{path}:{number}")
        indent = len(text) - len(text.lstrip())
        while open_blocks[-1][0] >= indent:
            open_blocks.pop()
        open_blocks[-1][1].append(line)
        open_blocks.append((indent, line.children))
    return top
