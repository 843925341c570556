"""The music, and the chimes that reward a child. All are in C, so that they agree."""

from pathlib import Path

from baker.music import jingle, play, play_loop, sing
from baker.synth import cut, mix, room, sound, unit

CELESTA, GLOCKENSPIEL, MARIMBA, HARP, TRUMPET = 8, 9, 12, 46, 56


def score(name):
    return Path(__file__).with_name(name).read_text()


@sound("MAIN SCREEN.mp3", level=-29, loop=True)
def title_music():
    return play_loop(score("title.abc"))


@sound("LEVEL SCREEN.mp3", level=-33, loop=True)
def map_music():
    return play_loop(score("map.abc"))


# Beside the song, when each of its lines is sung, for a test to hold against the lines on the screen.
@sound("ping pong rhyme.mp3", level=-18, limit=27.5)
def rhyme():
    abc = score("rhyme.abc")
    lead, lines = sing(abc, youth=4)
    second, _ = sing(abc, youth=5.5)
    singers = mix(unit(lead), (0.018, 0.3 * unit(second)))
    song = mix(room(singers, 0.12, 0.15)[:, None] * [1, 1], 0.65 * unit(play(abc)))
    return song, {"ping pong rhyme.lines": lines}


@sound("particle 1.mp3", level=-27)
def small_burst():
    return cut(mix(jingle(CELESTA, "c'e'g'c''4", 220), 0.4 * jingle(GLOCKENSPIEL, "z3 c'4", 220)), 1.1)


@sound("particle 2.mp3", level=-27)
def phase_complete():
    return cut(mix(0.7 * jingle(HARP, "C/E/G/c/e/g/c'/e'/ [ceg]8"),
                   0.6 * jingle(TRUMPET, "z4 [EG][EG][EG] [Gc]3 [EG] [ce]8"),
                   0.5 * jingle(GLOCKENSPIEL, "z11 c'gec'gec'4")), 3.0)


@sound("Character tap sparkle.mp3", level=-28)
def found_sparkle():
    return cut(jingle(GLOCKENSPIEL, "gc'ad'c'e'd'g'4", 240), 1.3)


@sound("window pop up open.mp3", level=-27, limit=0.4)
def popup():
    return cut(jingle(MARIMBA, "cgc'2", 240), 0.39)


@sound("Other button.mp3")
def button():
    return cut(jingle(MARIMBA, "gc'2", 200), 0.4)


@sound("Color fill tap.mp3", level=-26)
def colour_fill():
    return cut(jingle(HARP, "c/d/e/g/a/c'2", 200), 0.7)
