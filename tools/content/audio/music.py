"""Turns a tune in ABC notation into a seamless loop."""

import re

from . import programs

AVERAGE_LEVEL = -19.0
TICKS_PER_WHOLE_NOTE = 1920


def loop_seconds(abc_text, midi_file):
    """The tune's length, in whole bars: the last note may stop a little early."""
    beats, beat_unit = map(int, re.search(r"^M:(\d+)/(\d+)", abc_text, re.MULTILINE).groups())
    pulse, pulse_unit, per_minute = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", abc_text, re.MULTILINE).groups())
    last_tick = max(int(tick) for tick in re.findall(r"Time=(\d+)", programs.run("mftext", midi_file)))
    bar = beats / beat_unit
    bars = round(last_tick / TICKS_PER_WHOLE_NOTE / bar)
    return bars * bar / (pulse / pulse_unit) * 60 / per_minute


def render(abc_text, work_dir, ogg_file):
    work_dir.mkdir()
    midi, played, tail, loop = (work_dir / name for name in ("tune.mid", "played.wav", "tail.wav", "loop.wav"))
    programs.abc_to_midi(abc_text, midi)
    programs.midi_to_wave(midi, played, reverb=True)

    # What still rings after the last bar is laid over the first, as it would be if the band played on.
    length = f"{round(loop_seconds(abc_text, midi) * programs.SAMPLE_RATE)}s"
    programs.sox(played, tail, "pad", 0, 1, "trim", length)
    programs.sox("-m", "-v", 1, played, "-v", 1, tail, loop, "pad", 0, 1, "trim", 0, length)

    levels = programs.measure(loop)
    programs.encode(loop, ogg_file, AVERAGE_LEVEL - levels.average, levels.peak)
