#!/usr/bin/python3
"""Bakes assets/audio from the recipes and scores beside this file."""

import argparse
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import dsp
import effects
import music

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "audio"
RECIPES = effects.read_recipes(sorted(HERE.glob("recipes/*.txt")))
SCORES = {path.stem: path for path in sorted(HERE.glob("scores/*.abc"))}
CLIPS = list(SCORES) + [name for name in RECIPES if not name.startswith("_")]


def bake(name):
    """The bytes of one Ogg file. The fixed stream serial keeps them the same from run to run."""
    try:
        signal = music.render(SCORES[name].read_text()) if name in SCORES else effects.render(name, RECIPES)
    except (KeyError, ValueError, AttributeError) as error:
        raise SystemExit(f"{name}: {error!r}") from error
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={dsp.RATE}", "--quality=4",
               "--serial=1", "-"]
    samples = np.round(signal * 32767).astype("<i2")
    return subprocess.run(command, input=samples.tobytes(), check=True, capture_output=True).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips to bake (default: all)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a committed file differs")
    arguments = parser.parse_args()
    names = arguments.names or CLIPS

    faults = [f"{path.name} has no source" for path in sorted(OUTPUT.glob("*.ogg")) if path.stem not in CLIPS]
    with ProcessPoolExecutor(4) as pool:
        for name, data in zip(names, pool.map(bake, names)):
            path = OUTPUT / f"{name}.ogg"
            if not arguments.check:
                path.write_bytes(data)
            elif not path.exists() or path.read_bytes() != data:
                faults.append(f"{path.name} differs from its source")
    print("\n".join(faults) or f"{len(names)} clips {'match their sources' if arguments.check else 'baked'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
