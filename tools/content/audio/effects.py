"""Sound effects, mixed from the layers that a recipe lists; docs/content.md has the format."""

import re
import threading
from dataclasses import dataclass, field

from . import programs
from .programs import FLOAT_SAMPLES, SAMPLE_RATE, SoundError

LOUDEST_LEVEL = -15.0
# Room (dB) for filters and for layers that peak together.
HEADROOM = 18
LONGEST_LAYER = 4
# `decay` is this many linear fades on top of each other, which sounds like something struck.
DECAY_POWER = 3
# SoX plucks strings only at CD rates.
SYNTH_RATE = 44100
SHAPING_EFFECTS = {"bandpass", "decay", "equalizer", "fade", "highpass", "lowpass", "tremolo"}
TRIM_SILENT_END = ["reverse", "silence", 1, "0.002", "-52d", "fade", "t", "0.01", "reverse"]


@dataclass
class Layer:
    start: float
    gain: float
    kind: str
    arguments: list
    afterwards: list


@dataclass
class Recipe:
    level: float
    layers: list = field(default_factory=list)


def parse_layer(line):
    source, _, afterwards = line.partition("|")
    start, gain, kind, *arguments = source.split()
    return Layer(float(start), float(gain), kind, arguments, afterwards.split())


def read_recipes(folder):
    recipes = {}
    for file in sorted(folder.glob("*.sfx")):
        recipe = None
        for number, line in enumerate(file.read_text().splitlines(), 1):
            line = line.partition("#")[0].rstrip()
            if not line:
                continue
            try:
                if line[0].isspace():
                    recipe.layers.append(parse_layer(line))
                    continue
                name, _, level = line.partition(" ")
                if name in recipes:
                    raise SoundError(f"{file}:{number}: {name} is defined twice")
                recipe = recipes[name] = Recipe(float(level or 0))
            except (ValueError, AttributeError) as error:
                raise SoundError(f"{file}:{number}: cannot read this line") from error
    return recipes


def describe(name, recipes, users=()):
    """The recipe with all that it uses: the same text gives the same sound."""
    if name not in recipes:
        raise SoundError(f"there is no recipe named {name}")
    if name in users:
        raise SoundError(f"{name} uses itself")
    used = [describe(layer.arguments[0], recipes, (*users, name))
            for layer in recipes[name].layers if layer.kind == "use"]
    return " ".join([repr(recipes[name]), *used])


def phrase(layer):
    """The ABC tune that an `abc` or `drum` layer plays."""
    if layer.kind == "drum":
        setup, milliseconds, notes = f"%%MIDI channel 10\n%%MIDI drummap C {layer.arguments[0]}", 250, ["C4"]
    else:
        program, milliseconds, *notes = layer.arguments
        setup = f"%%MIDI program {program}"
    return f"X:1\nM:none\nL:1/4\nQ:1/4={60000 // int(milliseconds)}\nK:C\n{setup}\n{' '.join(notes)}\n"


def synthesise(arguments, wave_file):
    """SoX makes tones at full scale, so the level is lowered before any filter can clip them."""
    tone_end = next((index for index, word in enumerate(arguments) if word in SHAPING_EFFECTS), len(arguments))
    shaping = re.sub(r"decay (\S+)", r"fade t 0 \1 \1 " * DECAY_POWER, " ".join(arguments[tone_end:])).split()
    programs.sox("-r", SYNTH_RATE, "-n", *FLOAT_SAMPLES, wave_file,
                 "synth", *arguments[:tone_end], "gain", -2 * HEADROOM, *shaping)


class Mixer:
    """Mixes recipes in one working folder, each at most once however many others use it."""

    def __init__(self, recipes, work_dir):
        self.recipes = recipes
        self.work_dir = work_dir
        self.locks = {name: threading.Lock() for name in recipes}

    def render(self, name, ogg_file):
        mixed = self.mix(name)
        levels = programs.measure(mixed)
        programs.encode(mixed, ogg_file, LOUDEST_LEVEL + self.recipes[name].level - levels.loudest, levels.peak)

    def mix(self, name):
        folder = self.work_dir / name
        mixed = folder / "mixed.wav"
        with self.locks[name]:
            if not mixed.exists():
                folder.mkdir(parents=True, exist_ok=True)
                layers = [self.place(layer, folder / f"{index}.wav")
                          for index, layer in enumerate(self.recipes[name].layers)]
                combine = ["-m"] if len(layers) > 1 else []
                programs.sox(*combine, *layers, mixed, "highpass", 45, "norm", -6, *TRIM_SILENT_END)
        return mixed

    def place(self, layer, wave_file):
        """The layer alone, at its gain and delayed to its start."""
        source = self.source(layer, wave_file.with_suffix(".source.wav"))
        programs.sox(source, wave_file, "remix", "-", "trim", 0, LONGEST_LAYER, *layer.afterwards,
                     "rate", SAMPLE_RATE, "norm", layer.gain - HEADROOM, "pad", layer.start)
        return wave_file

    def source(self, layer, wave_file):
        if layer.kind == "use":
            return self.mix(layer.arguments[0])
        if layer.kind == "synth":
            synthesise(layer.arguments, wave_file)
        elif layer.kind in ("abc", "drum"):
            programs.abc_to_midi(phrase(layer), wave_file.with_suffix(".mid"))
            programs.midi_to_wave(wave_file.with_suffix(".mid"), wave_file, reverb=False)
        else:
            raise SoundError(f"unknown kind of layer '{layer.kind}'")
        return wave_file
