"""Plays tunes written in ABC on a General MIDI sound font, and sings their words."""

import math
import re

import numpy as np

from . import audio, speech
from .jobs import BakeError, run_program

_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_LEAD = 0.02  # seconds by which Festival sings ahead of the beat
_TICKS = 480  # abc2midi's ticks to a quarter note


def play(abc):
    """The tune in stereo, with the ringing of its last notes."""
    with audio.scratch_folder() as scratch:
        run_program("fluidsynth", "-niq", "-g", 0.4, "-r", audio.RATE, "-O", "float", "-C", 0,
                    "-F", scratch / "tune.wav", _SOUND_FONT, _midi(abc, scratch))
        return audio.read(scratch / "tune.wav", channels=2)


def play_loop(abc):
    beat = _beat(abc)
    beats = math.ceil(max(end for _, end, _, _ in _notes(abc)) / beat - 0.01)
    return audio.wrap(play(abc), beats * beat)


def jingle(program, notes, tempo=150):
    """A few notes (sixteenths unless marked) on one General MIDI instrument, in mono."""
    abc = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes} z8\n"
    sound = audio.trim(audio.mono(play(abc)))
    return sound / np.abs(sound).max()


def sing(abc, youth):
    """The words (w:) to the notes of the first voice, a note for each syllable, and a line of text for each
    w: line: its words and when they are sung, from the start of the first to the end of the last."""
    notes = _notes(abc)
    first_track = min(track for _, _, track, _ in notes)
    melody = [(start, end, pitch) for start, end, track, pitch in notes if track == first_track]
    lines = [line.split() for line in re.findall(r"^w:(.*)", abc, re.M)]
    syllables = sum(word.count("-") + 1 for line in lines for word in line)
    if syllables != len(melody):
        raise BakeError(f"the song has {syllables} syllables for {len(melody)} notes")
    # Each line is sung in breaths of its own, and a rest takes a breath too.
    phrases, line_ends = [], []
    for line in lines:
        sung_until = -1
        for word in line:
            count = word.count("-") + 1
            own, melody = melody[:count], melody[count:]
            if own[0][0] > sung_until + 0.05:
                phrases.append([])
            phrases[-1].append((word.replace("-", ""), own))
            sung_until = own[-1][1]
        line_ends.append(len(phrases))
    sung = [_sing_phrase(phrase) for phrase in phrases]
    spans, first = [], 0
    for line, last in zip(lines, line_ends):
        start = sung[first][0]
        end = max(at + audio.length(voice) for at, voice in sung[first:last])
        spans.append(f"{start:.3f} {end:.3f} {' '.join(word.replace('-', '') for word in line)}\n")
        first = last
    return speech.raised(audio.mix(*sung), 12, youth), "".join(spans)


def _sing_phrase(words):
    """(start, sound) of words sung in one breath, an octave down, where the singer is at ease."""
    score = ""
    for word, notes in words:
        hertz = ",".join(f"{220 * 2 ** ((pitch - 69) / 12):.2f}" for _, _, pitch in notes)
        seconds = ",".join(f"{end - start:.3f}" for start, end, _ in notes)
        score += f'<PITCH FREQ="{hertz}"><DURATION SECONDS="{seconds}">{word}</DURATION></PITCH>\n'
    with audio.scratch_folder() as scratch:
        (scratch / "song.xml").write_text(
            '<?xml version="1.0"?>\n<!DOCTYPE SINGING PUBLIC "-//SINGING//DTD SINGING mark up//EN"'
            f' "Singing.v0_1.dtd" []>\n<SINGING BPM="60">\n{score}</SINGING>\n')
        run_program("text2wave", "-eval", "(voice_kal_diphone)", "-mode", "singing",
                    "-o", scratch / "song.wav", scratch / "song.xml")
        voice = audio.trim(audio.read(scratch / "song.wav", "gain", -6), floor=0.02)
    _, first_notes = words[0]
    return first_notes[0][0] + _LEAD, audio.fade(voice)


def _midi(abc, scratch):
    (scratch / "tune.abc").write_text(abc)
    said = run_program("abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid").decode()
    faults = [line for line in said.splitlines() if line.startswith(("Error", "Warning"))]
    if faults:
        raise BakeError(f"abc2midi: {faults[0]}")
    return scratch / "tune.mid"


def _beat(abc):
    return 60 / int(re.search(r"^Q:1/4=(\d+)", abc, re.M)[1])


def _notes(abc):
    """(start, end, track, pitch) of every note, in seconds and in order."""
    with audio.scratch_folder() as scratch:
        listing = run_program("midi2abc", _midi(abc, scratch), "-midigram").decode()
    tick = _beat(abc) / _TICKS
    rows = [map(int, line.split()) for line in listing.splitlines() if re.fullmatch(r"(\d+ ){5}\d+ *", line)]
    return sorted((start * tick, end * tick, track, pitch) for start, end, track, _, pitch, _ in rows)
