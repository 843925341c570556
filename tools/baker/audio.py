"""Sounds as NumPy arrays of samples, and their way in and out of other programs."""

import contextlib
import tempfile
from pathlib import Path

import numpy as np

from .jobs import run_program

RATE = 44100  # the mixer's own rate, so that loops are not resampled at their seam
RAW = ("-t", "f32", "-r", RATE)


def samples(seconds):
    return round(seconds * RATE)


def length(sound):
    return len(sound) / RATE


@contextlib.contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)


def read(path, *effects, channels=1):
    """Reads a WAV file, through SoX effects if any are given."""
    data = run_program("sox", "-D", path, *RAW, "-c", channels, "-", *effects)
    sound = np.frombuffer(data, "<f4").astype(float)
    return sound if channels == 1 else sound.reshape(-1, channels)


def write(sound, path):
    run_program("sox", "-D", *RAW, "-c", sound.ndim, "-", "-b", 16, path,
                feed=sound.astype("<f4").tobytes())


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=1)


def band(sound, low, high, order=2):
    """Keeps the frequencies from low to high. It filters in a circle, so a loop stays a loop."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = ((1 + (low / hertz) ** (2 * order)) * (1 + (hertz / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def fade(sound, rise=0.003, fall=0.02):
    at = np.arange(len(sound))
    gain = np.minimum(1, np.minimum(at / samples(rise), at[::-1] / samples(fall)))
    return (sound.T * gain).T


def trim(sound, floor=0.003, start=True):
    """Drops what is quieter than `floor` times the peak from the end, and from the start."""
    size = np.abs(mono(sound))
    heard = np.flatnonzero(size >= floor * size.max())
    return sound[heard[0] if start else 0:heard[-1] + 1]


def mix(*parts):
    """Adds up sounds; a pair (seconds, sound) starts that much later."""
    parts = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros((max(at + len(sound) for at, sound in parts), *parts[0][1].shape[1:]))
    for at, sound in parts:
        total[at:at + len(sound)] += sound
    return total


def wrap(sound, seconds):
    """Makes a loop of that length: what rings on past its end is heard at its start."""
    size = samples(seconds)
    silence = np.zeros((size, *sound.shape[1:]))
    return mix(silence, *(sound[at:at + size] for at in range(0, len(sound), size)))
