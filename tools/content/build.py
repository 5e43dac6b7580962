#!/usr/bin/env python3
"""Turns the text sources in content/ into the files that the game loads.

Each step is a module beside this file with a `build(source_dir, out_dir)` function, which takes two `Path`s, and
an `INPUTS` list of the content folders that it reads. A step runs only when its inputs or its code have changed.
"""

import argparse
import hashlib
import importlib
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

TOOLS_DIR = Path(__file__).resolve().parent
STEPS = ["tables", "art", "figures", "sound"]


def files_under(path):
    if path.is_file():
        return [path]
    return sorted(file for file in path.rglob("*") if file.is_file())


def fingerprint(paths):
    digest = hashlib.sha1()
    for path in paths:
        for file in files_under(path):
            status = file.stat()
            digest.update(f"{file} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def run_if_changed(name, inputs, out_dir, action):
    stamp = out_dir / ".stamps" / name
    current = fingerprint(inputs)
    if stamp.exists() and stamp.read_text() == current:
        return
    stamp.unlink(missing_ok=True)
    action()
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(current)


def copy_verbatim(source_dir, out_dir):
    if (source_dir / "settings.json").exists():
        shutil.copyfile(source_dir / "settings.json", out_dir / "settings.json")
    shutil.rmtree(out_dir / "layouts", ignore_errors=True)
    if (source_dir / "layouts").exists():
        shutil.copytree(source_dir / "layouts", out_dir / "layouts")


def code_of(step):
    """The step's module and every helper module, but not the other steps."""
    other_steps = set(STEPS) - {step}
    return sorted(file for file in TOOLS_DIR.rglob("*.py") if file.stem not in other_steps)


def run_step(step, source_dir, out_dir):
    module = importlib.import_module(step)
    inputs = [source_dir / folder for folder in getattr(module, "INPUTS", ["."])]
    run_if_changed(step, inputs + code_of(step), out_dir, lambda: module.build(source_dir, out_dir))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--only", nargs="+", choices=STEPS, default=STEPS, help="run only these steps")
    arguments = parser.parse_args()
    source_dir, out_dir = arguments.source_dir.resolve(), arguments.out_dir.resolve()

    out_dir.mkdir(parents=True, exist_ok=True)
    verbatim = [source_dir / "settings.json", source_dir / "layouts"]
    run_if_changed("verbatim", verbatim, out_dir, lambda: copy_verbatim(source_dir, out_dir))
    for step in arguments.only:
        if (TOOLS_DIR / f"{step}.py").exists():
            run_step(step, source_dir, out_dir)


if __name__ == "__main__":
    main()
