"""Builds the music and the sound effects; see docs/content.md."""

import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

from audio import effects, music
from audio.programs import SoundError

INPUTS = ["sound"]


def list_clips(folder, work_dir):
    """Clip name -> (the text that decides its sound, the function that renders it)."""
    clips = {}
    for file in sorted((folder / "music").glob("*.abc")):
        tune = file.read_text()
        clips[f"Sounds/Music/{file.stem}"] = (tune, partial(music.render, tune, work_dir / file.name))
    recipes = effects.read_recipes(folder / "effects")
    mixer = effects.Mixer(recipes, work_dir)
    for name in recipes:
        if "/" in name:
            clips[f"Sounds/{name}"] = (effects.describe(name, recipes), partial(mixer.render, name))
    return clips


def render_clip(name, render, ogg_file):
    ogg_file.parent.mkdir(parents=True, exist_ok=True)
    try:
        render(ogg_file)
    except SoundError as error:
        ogg_file.unlink(missing_ok=True)
        raise SoundError(f"{name}: {error}") from error


def build_clips(clips, sound_dir, digests_file):
    renderer = "".join(file.read_text() for file in sorted(Path(effects.__file__).parent.glob("*.py")))
    digests = {name: hashlib.sha1((renderer + text).encode()).hexdigest() for name, (text, _) in clips.items()}
    built = json.loads(digests_file.read_text()) if digests_file.exists() else {}
    for name, digest in built.items():
        if digests.get(name) != digest:
            (sound_dir / f"{name}.ogg").unlink(missing_ok=True)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = [pool.submit(render_clip, name, render, sound_dir / f"{name}.ogg")
                for name, (_, render) in clips.items()
                if name not in built or not (sound_dir / f"{name}.ogg").exists()]
    digests_file.parent.mkdir(exist_ok=True)
    digests_file.write_text(json.dumps(digests))
    if failures := [str(job.exception()) for job in jobs if job.exception()]:
        raise SoundError("\n".join(failures))


def build(source_dir, out_dir):
    try:
        with tempfile.TemporaryDirectory() as work_dir:
            clips = list_clips(source_dir / "sound", Path(work_dir))
            build_clips(clips, out_dir / "sound", out_dir / ".stamps" / "sound-clips.json")
    except SoundError as error:
        sys.exit(f"content/sound: error: {error}")
