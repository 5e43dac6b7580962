"""The outside programs that make and measure sound."""

import re
import subprocess
from dataclasses import dataclass

SAMPLE_RATE = 32000
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
FLOAT_SAMPLES = ["-e", "float", "-b", "32"]
# Vorbis overshoots a little, so peaks stay this far (dB) below full scale.
PEAK_LIMIT = -2.0


class SoundError(Exception):
    pass


@dataclass
class Levels:
    """Decibels below full scale; `loudest` is the RMS of the loudest tenth of a second."""
    peak: float
    average: float
    loudest: float


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {result.stderr.strip()[:300]}")
    return result.stdout + result.stderr


def sox(*arguments):
    """-R makes noise the same on every build."""
    return run("sox", "-R", "-D", "--single-threaded", *arguments)


def measure(file):
    # SoX ignores the first five windows when it looks for the loudest, so they are filled with silence.
    report = sox(file, "-n", "pad", 0.6, 0, "stats", "-w", 0.1)
    return Levels(*(float(re.search(rf"{label} dB\s+(\S+)", report)[1]) for label in ("Pk lev", "RMS lev", "RMS Pk")))


def abc_to_midi(abc_text, midi_file):
    abc_file = midi_file.with_suffix(".abc")
    abc_file.write_text(abc_text)
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc_file, "-o", midi_file), re.MULTILINE)
    if complaints:
        raise SoundError("; ".join(complaints))


def midi_to_wave(midi_file, wave_file, reverb):
    run("fluidsynth", "-niq", "-r", SAMPLE_RATE, "-g", 0.3, "-C", 0, "-R", int(reverb), "-O", "float",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6",
        "-F", wave_file, SOUND_FONT, midi_file)


def encode(wave_file, ogg_file, gain, peak):
    """Applies as much of the gain as the peak leaves room for."""
    sox(wave_file, "-C", 3, ogg_file, "gain", min(gain, PEAK_LIMIT - peak))
