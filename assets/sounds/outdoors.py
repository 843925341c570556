"""Ambience loops. Up to three copies of one may be playing, under music and voices."""

from baker.synth import between, bubbles, mix, noise, room, series, shape, sound, tone, wobble, wrap


def note(seconds, pitch):
    return shape(tone(seconds, pitch, (1, 0.06)), (0, 1, 0.8, 0))


def chirps():
    pitch = between(2900, 3800)
    return series(round(between(2, 4)), 0.17, lambda n: note(0.07, [pitch, pitch * 1.35, pitch * 0.85]))


def trill():
    pitch = between(3600, 4600)
    return shape(series(13, 0.055, lambda n: note(0.035, [pitch - 40 * n, pitch * 0.72])), (0.2, 0.7, 0.5))


def warble():
    return series(6, 0.16, lambda n: note(between(0.08, 0.15), [between(1900, 3300) for _ in range(3)]))


def cuckoo():
    return 0.35 * series(2, 0.95, lambda n: mix(note(0.17, [760, 790, 780]), (0.3, note(0.28, [660, 655, 640]))))


def birds(seconds, songs):
    """The songs spread over a loop, some near and some far."""
    gap = seconds / len(songs)
    calls = mix(*((gap * (n + between(0.1, 0.7)), between(0.3, 1) * song()) for n, song in enumerate(songs)))
    return wrap(room(calls, 0.15, 0.4), seconds)


def breeze(seconds):
    return (noise(seconds, 150, 700) + 0.12 * noise(seconds, 1500, 4000)) * wobble(seconds, 0.4, 0.7)


@sound("outdoor ambiance.mp3", level=-39, loop=True, copies=3)
def hillside():
    return 0.25 * breeze(18) + birds(18, [chirps, warble, chirps, trill, chirps, warble, chirps])


@sound("Morning ambiance.mp3", level=-37, loop=True, copies=2)
def morning():
    return 0.12 * breeze(20) + birds(20, [warble, chirps, trill, cuckoo, warble, chirps, warble, trill, chirps, warble, trill])


@sound("Water Ambiance.mp3", level=-37, loop=True, copies=2)
def pond():
    lapping = wobble(12, 0.8, 0.9)
    return (bubbles(12, 45, 450, 2200) + 0.14 * noise(12, 300, 2200)) * lapping + 0.7 * bubbles(12, 1.5, 260, 520)
