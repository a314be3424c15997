"""Signal processing shared by effects and music. A signal is a float array, frames first."""

import numpy as np

RATE = 44100
# Transforms are many times faster on a multiple of this length.
FFT_STEP = 1 << 16


def frames(seconds):
    return int(round(seconds * RATE))


def from_db(decibels):
    return 10 ** (decibels / 20)


def normalised(signal):
    return signal / np.abs(signal).max()


def mix(parts):
    """Sums (first frame, signal) pairs."""
    out = np.zeros((max(start + len(part) for start, part in parts),) + parts[0][1].shape[1:])
    for start, part in parts:
        out[start:start + len(part)] += part
    return out


def wrapped(signal, length):
    """Folds what rings on past `length` back onto the start, so that the result loops without a seam."""
    return mix([(0, np.zeros((length,) + signal.shape[1:]))] +
               [(0, signal[start:start + length]) for start in range(0, len(signal), length)])


def trimmed(signal):
    level = np.abs(normalised(signal))
    first, last = np.flatnonzero(level > 0.02)[0], np.flatnonzero(level > 0.003)[-1]
    out = signal[first:last + 1].copy()
    out[:16] *= np.linspace(0, 1, 16)
    out[-256:] *= np.linspace(1, 0, 256)
    return out


def resampled(signal, speed):
    """Plays the signal `speed` times as fast, which shifts its pitch too."""
    return np.fft.irfft(np.fft.rfft(signal), int(len(signal) / speed))


def equalised(signal, gain_at):
    """Scales each frequency by gain_at(hertz). Circular, so a loop stays seamless."""
    gains = gain_at(np.fft.rfftfreq(len(signal), 1 / RATE))
    return np.fft.irfft(np.fft.rfft(signal.T) * gains, len(signal)).T


def without_rumble(signal):
    return equalised(signal, lambda hertz: hertz ** 2 / (hertz ** 2 + 28 ** 2))


def filtered(signal, kind, cutoff, q):
    """A state-variable filter ("lp", "bp" or "hp") with one cutoff for each frame."""
    damping = 1 / q
    warped = np.tan(np.pi * np.minimum(cutoff, RATE * 0.45) / RATE)
    lows, bands = [], []
    band_state = low_state = 0.0
    for sample, g in zip(signal.tolist(), warped.tolist()):
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        lows.append(low)
        bands.append(band)
    low, band = np.array(lows), damping * np.array(bands)
    return {"lp": low, "bp": band, "hp": signal - low - band}[kind]


def reverberated(signal, seconds, wet, rng):
    time = np.arange(frames(seconds)) / RATE
    tail = equalised(rng.standard_normal(len(time)), lambda hertz: 1 / (1 + (hertz / 3500) ** 2))
    tail *= np.exp(-6 * time / seconds) * np.minimum(time / 0.02, 1)
    response = wet * tail / np.sqrt(np.sum(tail ** 2))
    response[0] = 1
    size = len(signal) + len(response)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)


def loudness(signal, window):
    """Decibels of the loudest `window` seconds, weighted as the ear does: less bass, more presence."""
    signal = np.concatenate([signal, np.zeros((-len(signal) % FFT_STEP,) + signal.shape[1:])])
    heard = equalised(signal, lambda f: f ** 2 / (f ** 2 + 80 ** 2) * (1 + 0.6 * f ** 2 / (f ** 2 + 1500 ** 2)))
    power = (heard ** 2).reshape(len(signal), -1).mean(axis=1)
    size = frames(window)
    energy = np.cumsum(np.concatenate([[0], power, np.zeros(size)]))
    return 10 * np.log10((energy[size:] - energy[:-size]).max() / size)


def at_level(signal, level, window):
    return signal * from_db(level - loudness(signal, window))


def soft_limited(signal, ceiling):
    """Leaves the lower 60 % of the range alone and bends the rest under the ceiling."""
    knee = 0.6 * ceiling
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal + np.sign(signal) * ((ceiling - knee) * np.tanh(excess / (ceiling - knee)) - excess)
