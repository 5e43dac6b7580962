"""The still pictures that are made from a figure: its portrait, its hero stones, its statue and its full-length picture."""

import re

from artwork.expand import Drawing

from . import geometry, palette
from .figure import posed_box, posed_svg

_PORTRAIT_SIZE = 112
_STONE_SIZE = 64
_STONE_OUTLINE = "M-13,-29 H13 L29,-13 V13 L13,29 H-13 L-29,13 V-13Z"
_FIRST_COSTUME, _ULTIMATE_COSTUME = "1", "8"
_STATUE_BOX = (-80, -168, 160, 200)  # about the feet
_STATUE_ROOM = (152, 164)
_MARBLE_DARK, _MARBLE_LIGHT = (0x4E, 0x42, 0x68), (0xFF, 0xF6, 0xE2)
_PLINTH = ('<g stroke="#4E4268" stroke-width="3"><path d="M-46,4 H46 V22 H-46Z" fill="#B8ACB8"/>'
           '<rect x="-54" y="-5" width="108" height="12" rx="4" fill="#E6DCD6"/>'
           '<rect x="-58" y="20" width="116" height="10" rx="4" fill="#D2C6C8"/>'
           '<path d="M0,4 L9,13 L0,22 L-9,13Z" fill="#FFC93C" stroke-width="2"/></g>')


def of(figure):
    pose = figure.resting_clip().pose(0)
    drawings = []

    def add(name, body, box):
        drawings.append(Drawing(name, body, box, (0, 0), (0, 0, 0, 0), 1, 2, figure.design.line.place))

    if still := figure.design.settings["still"]:
        scale = figure.design.number("scale")
        left, top, right, bottom = (round(side * scale) for side in posed_box(pose))
        add(still, f'<g transform="scale({scale:g})">{posed_svg(pose)}</g>', (left, top, right - left, bottom - top))
    if statue := figure.design.settings["statue"]:
        add(f"Texture/StoneStatus/Status_{statue}", _statue(pose), _STATUE_BOX)
    portraits, stones = _names(figure)
    for name in filter(None, [*portraits, figure.design.settings["alias"]]):
        add(name, _portrait(figure, pose), _square(_PORTRAIT_SIZE))
    for name, (gem, rim) in stones.items():
        add(name, _stone(figure, pose, gem, rim), _square(_STONE_SIZE))
    return drawings


def _names(figure):
    """Returns the names of the portrait, and the colours of each stone (gem and rim) by its name."""
    match = re.fullmatch(r"Character/(?:Legend/Cha|Monster/(?:Monster|Tower|Boss))(\d+)(?:_(\d+))?", figure.name)
    if not match or figure.design.settings["portrait"] == "none":
        return [], {}
    code, costume = match.groups()
    gem = figure.design.settings["gem"]
    plain, ultimate = {f"Stone_{code}": (gem, gem)}, {f"Stone_{code}_ur": ("red", "gold")}
    if costume is None:
        # A monster has one look, which is asked for both without a costume and in the first.
        return [f"Mon{code}_ID01", f"Mon{code}_{_FIRST_COSTUME}_ID01"], plain | ultimate
    portrait = f"Mon{code}_ID01" if costume == "0" else f"Mon{code}_{costume}_ID01"
    return [portrait], {_FIRST_COSTUME: plain, _ULTIMATE_COSTUME: ultimate}.get(costume, {})


def _square(size):
    return -size / 2, -size / 2, size, size


def _framed(figure, pose, size):
    """The figure, moved and scaled so that its portrait's square has this size about the origin."""
    if crop := figure.design.settings["portrait"]:
        x, y, side = figure.design.line.numbers(crop)
    else:
        left, top, right, bottom = posed_box(pose)
        x, y, side = (left + right) / 2, (top + bottom) / 2, max(right - left, bottom - top)
    scale = size / side
    matrix = geometry.placement(-x * scale, -y * scale, 0, scale, scale)
    return f'<g transform="{geometry.to_svg(matrix)}">{posed_svg(pose)}</g>'


def _portrait(figure, pose):
    half = _PORTRAIT_SIZE / 2
    window = f'<rect x="{-half}" y="{-half}" width="{_PORTRAIT_SIZE}" height="{_PORTRAIT_SIZE}" rx="8"/>'
    return (f'<clipPath id="portrait">{window}</clipPath>'
            f'<g clip-path="url(#portrait)">{_framed(figure, pose, _PORTRAIT_SIZE)}</g>')


def _statue(pose):
    """The figure in marble, as large as fits above its plinth."""
    left, top, right, _ = posed_box(pose)
    width, height = _STATUE_ROOM
    scale = min(width / (2 * max(-left, right)), height / -top)
    carved = re.sub(r'(?<=")#[0-9A-Fa-f]{6}(?=")', lambda match: _marble(match[0]), posed_svg(pose))
    return f'{_PLINTH}<g transform="scale({scale:.3f})">{carved}</g>'


def _marble(colour):
    red, green, blue = bytes.fromhex(colour[1:])
    lightness = max(0, (0.3 * red + 0.59 * green + 0.11 * blue - 40) / 215) ** 0.7
    return "#" + "".join(f"{round(dark + (light - dark) * lightness):02X}"
                         for dark, light in zip(_MARBLE_DARK, _MARBLE_LIGHT))


def _stone(figure, pose, gem, rim):
    """A cut gem with the hero's face set in it."""
    shade = palette.ramp(figure.design.line, gem, figure.design.roles)[2]
    rim = palette.ramp(figure.design.line, rim, figure.design.roles)
    inner = f'<path d="{_STONE_OUTLINE}" transform="scale(.78)"'
    return (f'<path d="{_STONE_OUTLINE}" fill="{rim[1]}"/>'
            f'<path d="M-13,-29 H13 L-29,13 V-13Z" fill="{rim[0]}"/>'
            f'<path d="M29,-13 V13 L13,29 H-13Z" fill="{rim[2]}"/>'
            f'<path d="{_STONE_OUTLINE}" fill="none" stroke="{palette.INK}" stroke-width="4"/>'
            f'{inner} fill="{shade}"/><clipPath id="stone">{inner}/></clipPath>'
            f'<g clip-path="url(#stone)">{_framed(figure, pose, 56)}</g>'
            f'{inner} fill="none" stroke="{palette.INK}" stroke-width="2.5"/>'
            '<path d="M-19,-29 q1,7 8,8 q-7,1 -8,8 q-1,-7 -8,-8 q7,-1 8,-8Z" fill="#FFFFFF"/>')
