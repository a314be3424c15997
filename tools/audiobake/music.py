"""Renders ABC scores through abc2midi and FluidSynth."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# Music stays under this peak so that it and the limited effects fit into full scale together.
CEILING = 0.33
LEVEL = -23
LEVEL_WINDOW = 3.0


def midi_chunks(score):
    """The header and then the tracks of the score's MIDI file."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "in.abc").write_text(score)
        report = subprocess.run(["abc2midi", "in.abc", "-o", "out.mid"], cwd=folder, check=True,
                                capture_output=True, text=True).stdout
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        data = Path(folder, "out.mid").read_bytes()
    chunks = []
    while data:
        size = 8 + struct.unpack(">I", data[4:8])[0]
        chunks.append(data[:size])
        data = data[size:]
    return chunks


def perform(header, tracks):
    """Stereo. The chorus is off: it puts the synthesisers out of phase, and a mono speaker would lose them."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "in.mid").write_bytes(header[:10] + struct.pack(">H", len(tracks)) + header[12:] + b"".join(tracks))
        subprocess.run(["fluidsynth", "-niq", "-r", str(dsp.RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-C", "0", "-o", "synth.reverb.room-size=0.55", "-O", "float", "-T", "raw", "-F", "out.raw",
                        SOUND_FONT, "in.mid"], cwd=folder, check=True, capture_output=True)
        return np.fromfile(Path(folder, "out.raw"), np.float32).reshape(-1, 2).astype(float)


def phrase(notes, program, tempo):
    """A few notes on one General MIDI instrument, in mono, for use inside an effect."""
    header, *tracks = midi_chunks(f"X:1\nT:phrase\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n"
                                  f"%%MIDI program {program}\n{notes} z16\n")
    return dsp.trimmed(perform(header, tracks).mean(axis=1))


def render(score):
    """One seamless loop. Each voice is performed alone and set to its "% level", so the balance is in the score."""
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    bars = int(re.search(r"^% bars (\d+)", score, re.M)[1])
    levels = [float(level) for level in re.findall(r"^% level (\S+)", score, re.M)]
    header, conductor, *voices = midi_chunks(score)
    stems = [(0, dsp.at_level(perform(header, [conductor, voice]), level, LEVEL_WINDOW))
             for voice, level in zip(voices, levels, strict=True)]
    loop = dsp.wrapped(dsp.mix(stems), dsp.frames(bars * 4 * 60 / tempo))
    return dsp.soft_limited(dsp.at_level(loop, LEVEL, LEVEL_WINDOW), CEILING)
