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
    """Returns the highlight, base and shade of a ramp's name, a $role or #RRGGBB; a trailing + or - shifts them."""
    if isinstance(name, tuple):
        return name
    if name.endswith(("+", "-")):
        light, base, shade = ramp(line, name[:-1], roles)
        return ("#FFFFFF", light, base) if name[-1] == "+" else (base, shade, shade)
    if name in roles:
        # A role is left out of its own definition, so that a circle of roles ends as an unknown colour.
        return ramp(line, roles[name], {role: value for role, value in roles.items() if role != name})
    if re.fullmatch("#[0-9A-Fa-f]{6}", name):
        return name, name, name
    if name not in RAMPS:
        raise line.error(f"unknown colour '{name}'")
    return RAMPS[name]


def colour(line, name, roles):
    return ramp(line, name, roles)[1]
