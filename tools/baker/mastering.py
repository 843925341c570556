"""Sets a sound's level, encodes it as MP3 and checks what a decoder gets back."""

import numpy as np

from . import audio
from .jobs import BakeError, run_program

CEILING = 0.6  # one sound's highest peak, leaving room for music and an effect beside it
CHORUS_CEILING = 0.75  # the same for all the copies of a sound that start together
_SILENT = -50
_CLICK = 1.5


def loudness(sound):
    """Decibels below full scale while something is heard, discounting rumble."""
    heard = audio.band(audio.mono(sound), 120, 16000, order=1)
    block = audio.samples(0.05)
    power = (np.pad(heard, (0, -len(heard) % block)).reshape(-1, block) ** 2).mean(axis=1)
    return 10 * np.log10(power[power >= power.mean() / 10].mean() + 1e-12)


def set_level(sound, level, copies=1):
    """Brings a sound to `level`, or as near as gently rounding off its peaks allows."""
    if not np.any(sound):
        raise BakeError("the recipe gives only silence")
    ceiling = min(CEILING, CHORUS_CEILING / copies)
    sound = sound * min(10 ** ((level - loudness(sound)) / 20), 1.8 * ceiling / np.abs(sound).max())
    knee = 0.6 * ceiling
    over = np.maximum(np.abs(sound) - knee, 0)
    return sound - np.sign(sound) * (over - (ceiling - knee) * np.tanh(over / (ceiling - knee)))


def seam_click(sound):
    """How sharp the waveform is where a loop joins, against the sharpest of its surroundings."""
    reach = audio.samples(0.05)
    joined = audio.mono(np.concatenate([sound[-reach:], sound[:reach]]))
    bends = np.abs(np.diff(joined, 2))
    seam = np.s_[reach - 3:reach + 1]
    return bends[seam].max() / max(np.delete(bends, seam).max(), 0.002)


def save(sound, target, limit=None, loop=False):
    if loop and seam_click(sound) > _CLICK:
        raise BakeError(f"{target.name} clicks where the loop joins")
    sound = _from_rest(sound) if loop else audio.fade(audio.trim(sound, start=False))
    with audio.scratch_folder() as scratch:
        audio.write(sound, scratch / "in.wav")
        # LAME's header records its delay and padding, which the decoder takes off again.
        run_program("lame", "--quiet", "--noreplaygain", "--resample", audio.RATE / 1000,
                    "-V", 1 if loop else 3, scratch / "in.wav", target)
        run_program("lame", "--quiet", "--decode", target, scratch / "out.wav")
        decoded = audio.read(scratch / "out.wav", channels=sound.ndim)
    fault = _fault(decoded, len(sound), limit, loop)
    if fault:
        raise BakeError(f"{target.name} {fault}")


def _from_rest(loop):
    """Starts a loop where its waveform is nearest zero, as MP3 smears a step at a file's edge."""
    size = np.abs(loop[:audio.samples(0.02)].reshape(audio.samples(0.02), -1)).sum(axis=1)
    return np.roll(loop, -1 - np.argmin(size[:-1] + size[1:]), axis=0)


def _fault(decoded, size, limit, loop):
    if loudness(decoded) < _SILENT:
        return "is silent"
    if np.abs(decoded).max() > 0.95:
        return "is clipped"
    if limit and audio.length(decoded) > limit:
        return f"lasts {audio.length(decoded):.2f} s, but its step allows {limit} s"
    if loop and len(decoded) != size:
        return "has a gap where the loop joins"
    if loop and seam_click(decoded) > _CLICK:
        return "clicks where the loop joins, once encoded"
    return None
