"""Speaks lines with Festival, as the teacher or as a kitten."""

import json

from . import audio
from .jobs import run_program

LEVEL = -18  # every voice; music and ambience stay at least 10 dB under it
_FASTEST = 1.3  # a line that needs more hurry than this to fit must be reworded
_BREATH = 0.1  # seconds left free at the end of a step


def say(text, pitch=0, youth=0, pace=1.0, within=None):
    """A line `pitch` semitones up, from a throat `youth` semitones smaller.

    Youth blurs the words, so it suits only cheers. The line is hurried, up to a point, if it
    would not end `within` that many seconds.
    """
    voice = _festival(text, pace)
    while within and audio.length(voice) > within - _BREATH and pace < _FASTEST:
        pace = min(_FASTEST, pace * 1.02 * audio.length(voice) / (within - _BREATH))
        voice = _festival(text, pace)
    return audio.fade(raised(voice, pitch, youth))


def _festival(text, pace):
    with audio.scratch_folder() as scratch:
        run_program("festival", "--heap", 1000000, "-b", f"""(begin
            (voice_cmu_us_slt_arctic_hts)
            (set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))
            (utt.save.wave (utt.synth (Utterance Text {json.dumps(text)}))
                           "{scratch}/line.wav" 'riff))""")
        voice = audio.read(scratch / "line.wav", "gain", -6, "highpass", 90, "treble", 3)
    return audio.trim(voice, floor=0.008)


def raised(voice, pitch, youth):
    if not pitch and not youth:
        return voice
    # Playing faster shrinks the throat; Rubber Band makes up the length and the rest of the pitch.
    faster = 2 ** (youth / 12)
    with audio.scratch_folder() as scratch:
        audio.write(voice, scratch / "in.wav")
        run_program("rubberband", "-q", "-3", "-F", "-p", pitch - youth, "-t", faster,
                    scratch / "in.wav", scratch / "out.wav")
        return audio.read(scratch / "out.wav", "speed", faster)


def echo(shout):
    """The shout, then the hills' answers, each fainter and duller than the last."""
    gap = audio.length(shout) + 0.25
    answers = [(n * gap, 0.56 ** n * audio.band(shout, 150 + 80 * n, 5000 / n ** 0.7))
               for n in range(1, 6)]
    # Each answer comes off several slopes, a moment apart.
    slopes = [(at + late, gain * answer) for at, answer in answers
              for late, gain in ((0.047, 0.3), (0.11, 0.2), (0.19, 0.1))]
    return audio.mix(shout, *answers, *slopes)
