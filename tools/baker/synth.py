"""What the sound recipes under assets/sounds/ are made from.

Times are in seconds and pitches in hertz. Wherever a pitch or a gain is asked for, a list gives
a curve through evenly spaced values.
"""

import zlib

import numpy as np

from . import mastering
from .audio import RATE, band, fade, length, mix, samples, wrap

_random = np.random.default_rng(0)


def sound(name, level=-24, limit=None, loop=False, copies=1):
    """Marks a function as the recipe of a sound file; see assets/README.md. A recipe may also return texts
    to be written beside the sound, as a dictionary of file names."""
    def mark(recipe):
        def bake(out):
            global _random
            _random = np.random.default_rng(zlib.crc32(name.encode()))
            made = recipe()
            signal, texts = made if isinstance(made, tuple) else (made, {})
            mastering.save(mastering.set_level(signal, level, copies), out / name, limit, loop)
            for text_name, text in texts.items():
                (out / text_name).write_text(text)
        return bake
    return mark


def between(low, high):
    return _random.uniform(low, high)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, values):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), np.arange(len(values)), values)


def shape(signal, gains):
    return signal * curve(length(signal), gains)


def unit(signal):
    """The signal with its peak at 1, so that gains in a mix mean what they say."""
    return signal / np.abs(signal).max()


def cut(signal, seconds):
    return fade(signal[:samples(seconds)], fall=seconds / 3)


def struck(signal, decay, rise=0.001):
    at = times(length(signal))
    return fade(signal * np.exp(-at / decay), rise, 0.002)


def noise(seconds, low, high, order=2):
    """Noise in a band, peaking near 1. It loops."""
    hiss = band(_random.standard_normal(samples(seconds)), low, high, order)
    return hiss / hiss.std() / 3


def wobble(seconds, rate, depth):
    """A gain that wanders about 1, `rate` times a second at most. It loops."""
    return 1 + depth * noise(seconds, rate / 8, rate, order=4)


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    turn = phase(seconds, pitch)
    return sum(gain * np.sin(n * turn) for n, gain in enumerate(harmonics, 1))


def whoosh(seconds, centre, width, gains=(0, 1, 0)):
    """Noise whose band slides along a curve."""
    turn = phase(seconds, centre)
    return shape(sum(noise(seconds, 1, width) * wave(turn) for wave in (np.sin, np.cos)), gains) / 1.4


def tick(low, high, decay):
    """A burst of noise: a click, a crack or a pat."""
    return unit(struck(noise(decay * 7, low, high), decay, rise=0.0004))


def knock(modes, decay):
    """A struck body that rings at these pitches; the higher ones die sooner."""
    rings = [struck(tone(decay * 7, pitch), decay * (modes[0] / pitch) ** 0.6) / n
             for n, pitch in enumerate(modes, 1)]
    return unit(mix(*rings, 0.4 * tick(modes[0], modes[-1] * 2, 0.003)))


def bubble(pitch):
    """An air bubble in water rings briefly, rising as it nears the surface."""
    decay = 9 / pitch + 0.002
    return struck(tone(decay * 6, [pitch, pitch * 1.9]), decay)


def scatter(seconds, count, make):
    """`count` results of make() at random moments, most of them faint. It loops."""
    return unit(wrap(mix(*((between(0, seconds), between(0.3, 1) ** 3 * make()) for _ in range(count))), seconds))


def bubbles(seconds, rate, low, high):
    return scatter(seconds, round(seconds * rate), lambda: bubble(low * (high / low) ** between(0, 1)))


def crackle(seconds, rate, low, high):
    return scatter(seconds, round(seconds * rate), lambda: tick(low, high, between(0.001, 0.004)))


def series(count, gap, make):
    """make(0), make(1)... one every `gap` seconds, none quite as loud as another."""
    return mix(*((n * gap, between(0.75, 1) * make(n)) for n in range(count)))


def pulses(seconds, rate, sharpness):
    """A gain that peaks `rate` times a second."""
    return (0.5 - 0.5 * np.cos(phase(seconds, rate))) ** sharpness


def throat(seconds, pitch, formants, gains=(0, 1, 1, 0.8, 0), breath=0.05, rough=0.0, tilt=1.0):
    """A voice: harmonics of `pitch` through a mouth that resonates at `formants`.

    `rough` makes it hoarse; a lower `tilt` makes it brassier.
    """
    pitch = curve(seconds, pitch) * wobble(seconds, 60, 0.015 + 0.08 * rough)
    formants = [curve(seconds, formant) for formant in formants]
    turn = phase(seconds, pitch)
    voice = 0
    for n in range(1, int(7000 / pitch.mean())):
        mouth = sum(1 / np.hypot(1, (n * pitch - centre) / (60 + 0.06 * centre)) ** 1.5 for centre in formants)
        voice = voice + (0.02 + mouth) * np.sin(n * turn + n * n * 0.1) / n ** tilt
    voice = unit(voice) * (1 + rough * np.sin(turn / 2)) * wobble(seconds, 90, 0.1 + rough)
    air = sum(whoosh(seconds, centre, 250, 1) for centre in formants)
    return fade(shape(unit(voice + breath * air), gains), 0.006, 0.01)


def room(signal, decay=0.05, wet=0.2):
    """Adds reverberation."""
    answer = struck(noise(decay * 6, 250, 5000), decay, rise=0.008)
    size = len(signal) + len(answer)
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(answer, size), size)
    return mix(signal, wet * tail / np.sqrt(np.sum(answer ** 2)) / 2)
