"""The game's colour ramps, and the names that figure files call them by."""

import re

from artwork import palette as interface

INK = interface.INK
RAMPS = {
    **interface.RAMPS,
    "umber": ("#B98560", "#96603F", "#74452F"),
    "coal": ("#857B9C", "#584E6E", "#403652"),
    "wine": ("#D8607A", "#A83254", "#7A2444"),
    "pine": ("#6CC08A", "#35895F", "#236150"),
    "ice": ("#FFFFFF", "#BDEBFF", "#7DBDF0"),
    "white": ("#FFFFFF", "#FFFFFF", "#D5DAEE"),
    "ink": ("#5C4052", INK, INK),
}


def ramp(line, name, roles):
    """Returns the highlight, base and shade that a ramp's name, a $role or #RRGGBB stands for."""
    for _ in range(len(roles) + 1):
        if name in RAMPS:
            return RAMPS[name]
        if re.fullmatch("#[0-9A-Fa-f]{6}", name):
            return name, name, name
        if name not in roles:
            break
        name = roles[name]
    raise line.error(f"unknown colour '{name}'")


def colour(line, name, roles):
    """Returns one colour: a ramp's base, or with a trailing + or - its highlight or shade."""
    step = {"+": 0, "-": 2}.get(name[-1], 1)
    return ramp(line, name.rstrip("+-"), roles)[step]
