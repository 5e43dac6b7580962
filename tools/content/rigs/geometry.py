"""Outlines, affine matrices and bounding boxes, in SVG's coordinates (y down, angles clockwise)."""

import functools
import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
_CURVE_STEPS = 8


def placement(x, y, turn, scale_x, scale_y):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y


def apply(matrix, point):
    a, b, c, d, x, y = matrix
    return a * point[0] + c * point[1] + x, b * point[0] + d * point[1] + y


def multiply(outer, inner):
    linear = (*outer[:4], 0, 0)
    return *apply(linear, inner[0:2]), *apply(linear, inner[2:4]), *apply(outer, inner[4:6])


def to_svg(matrix):
    return "matrix(" + " ".join(f"{value:.4g}" for value in matrix) + ")"


def box_around(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def corners(box, matrix=IDENTITY):
    left, top, right, bottom = box
    return [apply(matrix, point) for point in ((left, top), (right, top), (right, bottom), (left, bottom))]


def outline(line, words):
    """Returns the SVG path data of an oval, a box, a star or a path."""
    if not words:
        raise line.error("the outline is missing")
    if words[0] not in ("oval", "box", "star"):
        return " ".join(words)
    if len(words) < 3:
        raise line.error(f"'{words[0]}' needs a place and a size")
    (x, y), (width, height) = line.pair(words[1]), line.pair(words[2])
    extra = line.numbers(words[3])[0] if len(words) > 3 else 0
    if words[0] == "oval":
        return _oval(x, y, width, height)
    if words[0] == "box":
        return _box(x, y, width, height, extra)
    return _star(x, y, width, height, int(extra) or 5)


def _oval(x, y, radius_x, radius_y):
    arc = f"A{radius_x:g},{radius_y:g} 0 0 1"
    left, right, top, bottom = x - radius_x, x + radius_x, y - radius_y, y + radius_y
    return f"M{left:g},{y:g} {arc} {x:g},{top:g} {arc} {right:g},{y:g} {arc} {x:g},{bottom:g} {arc} {left:g},{y:g}Z"


def _box(x, y, width, height, r):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r:g},{y:g} h{across:g} q{r:g},0 {r:g},{r:g} v{down:g} q0,{r:g} {-r:g},{r:g} "
            f"h{-across:g} q{-r:g},0 {-r:g},{-r:g} v{-down:g} q0,{-r:g} {r:g},{-r:g}Z")


def _star(x, y, outer, inner, tips):
    points = []
    for index in range(2 * tips):
        radius, angle = (inner if index % 2 else outer), math.pi * index / tips
        points.append(f"{x + radius * math.sin(angle):.1f},{y - radius * math.cos(angle):.1f}")
    return "M" + " ".join(points) + "Z"


@functools.cache
def path_points(data):
    """Returns points along a path, close enough together to measure it. Raises ValueError on malformed data."""
    points, start, here, control = [], (0, 0), (0, 0), None
    for letter, arguments in _segments(data):
        command = letter.upper()
        origin = (0, 0) if letter == command else here
        if command == "Z":
            nodes = [start]
        elif command == "H":
            nodes = [(origin[0] + arguments[0], here[1])]
        elif command == "V":
            nodes = [(here[0], origin[1] + arguments[0])]
        else:
            pairs = arguments[5:] if command == "A" else arguments
            nodes = [(origin[0] + x, origin[1] + y) for x, y in zip(pairs[::2], pairs[1::2])]
        if command in "ST":
            nodes.insert(0, (2 * here[0] - control[0], 2 * here[1] - control[1]) if control else here)
        if command == "A":
            points += _arc_points(here, nodes[0], *arguments[:5])
        points += _curve_points([here, *nodes]) if len(nodes) > 1 else nodes
        here, control = nodes[-1], nodes[-2] if len(nodes) > 1 else None
        if command == "M":
            start = here
    return points


def _segments(data):
    if data[0] not in "Mm":
        raise ValueError("a path starts with M")
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        count = _ARGUMENT_COUNTS.get(letter.upper())
        if count == 0:
            yield letter, []
            continue
        if count is None or not numbers or len(numbers) % count:
            raise ValueError(f"'{letter}{text.strip()}' is no path command")
        for index in range(0, len(numbers), count):
            yield letter, numbers[index:index + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _curve_points(nodes):
    points = []
    for step in range(1, _CURVE_STEPS + 1):
        t, level = step / _CURVE_STEPS, nodes
        while len(level) > 1:
            level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
        points += level
    return points


def _arc_points(start, end, radius_x, radius_y, tilt, large, clockwise):
    if start == end or not radius_x or not radius_y:
        return []
    # On the unit circle that the ellipse is a stretched copy of, the centre is easy to find.
    to_circle = multiply(placement(0, 0, 0, 1 / radius_x, 1 / radius_y), placement(0, 0, -tilt, 1, 1))
    a, b = complex(*apply(to_circle, start)), complex(*apply(to_circle, end))
    half = (b - a) / 2
    rise = math.sqrt(max(0, 1 / abs(half) ** 2 - 1))
    centre = a + half + half * 1j * (rise if large != clockwise else -rise)
    turned = (b - centre) / (a - centre)
    sweep = math.atan2(turned.imag, turned.real) % math.tau - (0 if clockwise else math.tau)
    angles = [sweep * step / (2 * _CURVE_STEPS) for step in range(2 * _CURVE_STEPS)]
    on_circle = [centre + (a - centre) * complex(math.cos(angle), math.sin(angle)) for angle in angles]
    return [apply(placement(0, 0, tilt, radius_x, radius_y), (point.real, point.imag)) for point in on_circle]
