"""Samples a clip's tracks, frame by frame."""

import functools
import math

FPS = 30
# The order is the one that the engine reads.
CHANNELS = ("x", "y", "turn", "sx", "sy", "alpha")
_CHANNEL_GROUPS = {"move": ("x", "y"), "scale": ("sx", "sy"), **{channel: (channel,) for channel in CHANNELS}}
_EASES = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "step": lambda t: 0,
}


def channels_of(track):
    if track.word(0) not in _CHANNEL_GROUPS:
        raise track.error(f"unknown channel '{track.word(0)}'; expected one of {', '.join(_CHANNEL_GROUPS)}")
    return _CHANNEL_GROUPS[track.word(0)]


@functools.cache
def sample(track, channel, rest, frames, loops, delay):
    """Returns a channel's value at each frame of a clip and at its end; a delayed loop wraps around."""
    curve = _wave(track, channel, frames / FPS) if track.word(1) == "wave" else _keyed(track, channel, rest)
    times = [frame / FPS - delay for frame in range(frames + 1)]
    if loops and delay:
        times = [time % (frames / FPS) for time in times]
    values = [curve(max(0, time)) for time in times]
    if channel == "alpha":
        return tuple(min(1, max(0, value)) for value in values)
    return tuple(rest * value if channel in ("sx", "sy") else rest + value for value in values)


def _component(track, channel, text):
    return track.pair(text)[channel in ("y", "sy")]


def _wave(track, channel, duration):
    track.allow(("cycles", "phase", "about"))
    amplitude = _component(track, channel, track.word(2))
    middle = track.number("about", {"sx": 1, "sy": 1, "alpha": 1 - abs(amplitude)}.get(channel, 0))
    cycles, phase = track.number("cycles", 1), track.number("phase", 0)
    return lambda time: middle + amplitude * math.sin(math.tau * (cycles * time / duration + phase))


def _keyed(track, channel, rest):
    track.allow(("ease",))
    keys = [(0, {"sx": 1, "sy": 1, "alpha": rest}.get(channel, 0), None)]
    for word in track.words[1:]:
        key, _, ease = word.partition("/")
        time, _, value = key.rpartition(":")
        ease = ease or track.options.get("ease", "smooth")
        if ease not in _EASES:
            raise track.error(f"unknown ease '{ease}'; expected one of {', '.join(_EASES)}")
        keys.append((track.numbers(time or "0")[0], _component(track, channel, value), _EASES[ease]))
        if keys[-1][0] < keys[-2][0]:
            raise track.error(f"the key '{word}' is out of order")

    def value_at(time):
        for (start, before, _), (end, after, ease) in zip(keys, keys[1:]):
            if time < end - 1e-6:
                return before + (after - before) * ease((time - start) / (end - start))
        return keys[-1][1]

    return value_at
