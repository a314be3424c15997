"""Reads effect recipes and synthesises them. README.md describes the language."""

import shlex
import subprocess
import tempfile
import wave
import zlib
from dataclasses import dataclass, field

import numpy as np

import dsp
import music

CEILING = 0.62
LEVEL_WINDOW = 0.2
VOWELS = {"a": (800, 1250, 2700), "e": (560, 1800, 2550), "i": (330, 2200, 2950), "o": (500, 860, 2500),
          "u": (340, 780, 2350), "uh": (640, 1190, 2450)}
METAL_PARTIALS = (1, 1.59, 2.14, 2.76, 3.42, 4.07, 5.4, 6.8)


class Options:
    """The key=value words of one line. Remembers which were read, so that a misspelt one is an error."""

    def __init__(self, words):
        self.values = dict(word.split("=", 1) for word in words)
        self.unread = set(self.values)

    def __contains__(self, key):
        return key in self.values

    def text(self, key, default=None):
        self.unread.discard(key)
        return self.values[key] if default is None else self.values.get(key, default)

    def number(self, key, default=None):
        return float(self.text(key, default))

    def numbers(self, key):
        return [float(part) for part in self.text(key).split(",")]

    def check_all_read(self):
        if self.unread:
            raise ValueError(f"unknown options {sorted(self.unread)}")


@dataclass
class Recipe:
    options: list
    layers: list = field(default_factory=list)


def read_recipes(paths):
    recipes = {}
    for path in paths:
        for words in filter(None, (shlex.split(line, comments=True) for line in path.read_text().splitlines())):
            if not words[0].startswith("["):
                recipe.layers.append(words)
                continue
            name = words[0].strip("[]")
            if name in recipes:
                raise ValueError(f"{path.name}: {name} is defined twice")
            recipe = recipes[name] = Recipe(words[1:])
    return recipes


class Layer:
    """One line of a recipe: a source, shaped by its options."""

    def __init__(self, words, recipes, rng):
        self.source, self.argument = words[:2]
        self.options, self.recipes, self.rng = Options(words[2:]), recipes, rng

    def render(self):
        signal = getattr(self, "source_" + self.source)()
        if "speed" in self.options:
            signal = dsp.resampled(signal, self.options.number("speed"))
        signal = dsp.normalised(self.enveloped(self.coloured(signal))) * dsp.from_db(self.options.number("gain", 0))
        count, gap, fall = self.options.numbers("repeat") if "repeat" in self.options else (1, 0, 0)
        start = self.options.number("at", 0)
        self.options.check_all_read()
        return [(dsp.frames(start + i * gap), signal * dsp.from_db(i * fall)) for i in range(int(count))]

    def length(self):
        return dsp.frames(float(self.argument))

    def sweep(self, points, length):
        """Glides through the points, evenly in pitch, and holds the last."""
        span = self.options.number("glide", length / dsp.RATE) * dsp.RATE
        return np.exp(np.interp(np.arange(length), np.linspace(0, span, len(points)), np.log(points)))

    def sweep_option(self, key, length):
        return self.sweep([float(point) for point in self.options.text(key).split(">")], length)

    def wobble(self, key, length):
        rate, depth = self.options.numbers(key) if key in self.options else (0, 0)
        return 1 + depth * np.sin(2 * np.pi * rate * np.arange(length) / dsp.RATE)

    def drift(self, rate, length):
        points = self.rng.standard_normal(int(length / dsp.RATE * rate) + 2)
        return np.interp(np.arange(length) / dsp.RATE * rate, np.arange(len(points)), points)

    def pitch(self):
        length = self.length()
        jitter = np.exp(self.options.number("jitter", 0) * self.drift(90, length))
        return self.sweep_option("pitch", length) * self.wobble("vibrato", length) * jitter

    def harmonics(self, step):
        """Every `step`-th harmonic below 12 kHz at 1/n: a saw or a square that does not alias."""
        pitch = self.pitch()
        phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
        return sum(np.sin(n * phase) / n * (n * pitch < 12000) for n in range(1, 100, step))

    def source_noise(self):
        return self.rng.standard_normal(self.length())

    def source_rumble(self):
        return dsp.equalised(self.source_noise(), lambda hertz: hertz / (hertz + 40) ** 1.8)

    def source_crackle(self):
        density = self.sweep_option("density", self.length())
        return self.source_noise() * (self.rng.random(self.length()) < density / dsp.RATE)

    def source_sine(self):
        phase = 2 * np.pi * np.cumsum(self.pitch()) / dsp.RATE
        ratio, index = self.options.numbers("fm") if "fm" in self.options else (0, 0)
        return np.sin(phase + index * np.sin(ratio * phase))

    def source_saw(self):
        return self.harmonics(1)

    def source_square(self):
        return self.harmonics(2)

    def source_metal(self):
        pitch = self.pitch()
        phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
        age = np.linspace(0, 1, len(phase))
        return sum(np.sin(ratio * phase) * np.exp(-1.5 * ratio * age) * self.rng.uniform(0.4, 1) / ratio ** 0.4
                   for ratio in METAL_PARTIALS if ratio * pitch.max() < 16000)

    def source_throat(self):
        """A wordless cry: a rough, breathy pulse through three moving formants."""
        length = self.length()
        cords = self.harmonics(1) * (1 + self.options.number("rough", 0.15) * self.drift(140, length))
        cords = np.diff(cords, prepend=0) * 6 + 0.5 * cords + self.options.number("breath", 0.15) * self.source_noise()
        formants = np.array([VOWELS[vowel] for vowel in self.options.text("vowel").split(">")])
        formants = formants / self.options.number("size", 1)
        return sum(weight * dsp.filtered(cords, "bp", self.sweep(formants[:, i], length), q)
                   for i, (weight, q) in enumerate([(1, 6), (-0.7, 9), (0.3, 12)]))

    def source_say(self):
        with tempfile.NamedTemporaryFile(suffix=".wav") as file:
            subprocess.run(["flite", "-voice", self.options.text("voice"), "-t", self.argument, "-o", file.name,
                            "--setf", f"duration_stretch={self.options.number('stretch', 1)}",
                            "--setf", f"f0_shift={self.options.number('lift', 1)}"], check=True)
            with wave.open(file.name) as speech:
                samples = np.frombuffer(speech.readframes(speech.getnframes()), np.int16).astype(float)
                samples = dsp.resampled(samples, speech.getframerate() / dsp.RATE)
        # A shout has more presence and a flatter level than the calm reading that the synthesiser gives.
        samples = dsp.equalised(samples, lambda f: f ** 2 / (f ** 2 + 220 ** 2) * (1 + 2.5 * f ** 2 / (f ** 2 + 2200 ** 2)))
        samples = dsp.trimmed(dsp.normalised(samples))
        level = np.sqrt(np.convolve(samples ** 2, np.hanning(2048) / 1024, "same"))
        return np.tanh(1.6 * dsp.normalised(samples / np.sqrt(level + 0.03)))

    def source_play(self):
        return music.phrase(self.argument, int(self.options.number("program")), int(self.options.number("tempo", 150)))

    def source_use(self):
        return layered(self.recipes[self.argument], self.recipes, self.rng)

    def coloured(self, signal):
        length = len(signal)
        if "ring" in self.options:
            signal = signal * np.sin(2 * np.pi * np.cumsum(self.sweep_option("ring", length)) / dsp.RATE)
        for kind in ("hp", "bp", "lp"):
            if kind in self.options:
                signal = dsp.filtered(signal, kind, self.sweep_option(kind, length), self.options.number("q", 0.8))
        if "drive" in self.options:
            signal = np.tanh(self.options.number("drive") * dsp.normalised(signal))
        return signal * self.wobble("tremolo", length)

    def enveloped(self, signal):
        if "cut" in self.options:
            signal = signal[:dsp.frames(self.options.number("cut"))]
        time = np.arange(len(signal)) / dsp.RATE
        attack = self.options.number("attack", 0.001)
        release = self.options.number("release", min(0.25 * time[-1], 0.05))
        decay = np.exp(-np.maximum(time - attack, 0) / self.options.number("decay", np.inf))
        return signal * np.minimum(time / attack, 1) * decay * np.minimum((time[-1] - time) / release, 1)


def layered(recipe, recipes, rng):
    return dsp.mix([part for words in recipe.layers for part in Layer(words, recipes, rng).render()])


def render(name, recipes):
    rng = np.random.RandomState(zlib.crc32(name.encode()))
    options = Options(recipes[name].options)
    signal = dsp.normalised(layered(recipes[name], recipes, rng))
    if "drive" in options:
        signal = np.tanh(options.number("drive") * signal)
    if "room" in options:
        signal = dsp.reverberated(signal, *options.numbers("room"), rng)
    if "loop" in options:
        signal = dsp.without_rumble(dsp.wrapped(signal, dsp.frames(options.number("loop"))))
    else:
        signal = dsp.trimmed(dsp.without_rumble(np.pad(signal, 4096)))
    signal = dsp.soft_limited(dsp.at_level(signal, options.number("level"), LEVEL_WINDOW), CEILING)
    options.check_all_read()
    return signal
