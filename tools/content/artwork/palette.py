"""The game's colours by name."""

INK = "#3A2230"

# Each ramp runs highlight, base, shade.
RAMPS = {
    "gold": ("#FFF2A6", "#FFC93C", "#E8921C"),
    "blue": ("#9AD8FF", "#3F95E8", "#2B62B8"),
    "violet": ("#D5B0FF", "#9563E0", "#6740AE"),
    "red": ("#FF9C85", "#EE5246", "#B92F45"),
    "stone": ("#D9D3D4", "#A59DA6", "#787085"),
    "green": ("#C3F078", "#74C843", "#3F9443"),
    "teal": ("#B5F8EE", "#45D0CC", "#2496AC"),
    "navy": ("#5670B4", "#34478A", "#232C5C"),
    "orange": ("#FFC47A", "#FF8F33", "#D95F22"),
    "pink": ("#FFD0E0", "#FF84B0", "#D8508E"),
    "steel": ("#FFFFFF", "#CBD8E8", "#8C9CBE"),
    "wood": ("#DDA268", "#B0703F", "#7E482E"),
    "paper": ("#FFFAEA", "#FBEBC6", "#E6C896"),
    "skin": ("#FFF0DE", "#FFDAB8", "#F2B08E"),
    "tan": ("#E8B488", "#C98A5E", "#A56744"),
}

_TONES = (".hi", "", ".lo")
_RAMP_TONES = {ramp + tone: (ramp, index) for ramp in RAMPS for index, tone in enumerate(_TONES)}
# White is also steel's highlight, but eyes and sparkles must not change with the armour.
_HEX_TONES = {RAMPS[ramp][index]: (ramp, index) for ramp, index in _RAMP_TONES.values() if RAMPS[ramp][index] != "#FFFFFF"}
_PLAIN = {"ink": INK, "white": "#FFFFFF", "black": "#000000", "none": "none"}


def colour(text, swaps=()):
    """The SVG colour for "gold", "gold.hi", "gold.lo", "ink", "#RRGGBB" or a blend such as "green~white 40".

    `swaps` are maps from ramp to ramp, applied in turn. Raises ValueError for an unknown name.
    """
    if "~" in text:
        return _blend(text, swaps)
    found = _RAMP_TONES.get(text) or _HEX_TONES.get(text.upper())
    if found:
        ramp, tone = found
        for swap in swaps:
            ramp = swap.get(ramp, ramp)
        if ramp not in RAMPS:
            raise ValueError(f'unknown ramp "{ramp}"')
        return RAMPS[ramp][tone]
    if text in _PLAIN:
        return _PLAIN[text]
    if text.startswith("#"):
        return text
    raise ValueError(f'unknown colour "{text}"')


def _blend(text, swaps):
    first, _, rest = text.partition("~")
    second, _, percent = rest.partition(" ")
    share = float(percent or 50) / 100
    ends = [bytes.fromhex(colour(name, swaps)[1:]) for name in (first, second)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(*ends))
