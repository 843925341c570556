"""Things that are tapped, carried, dropped and eaten."""

from baker.synth import (between, bubble, crackle, curve, knock, mix, noise, pulses, room, series, shape, sound,
                         struck, tick, tone, whoosh, wobble, wrap)

SWELL = (0, 1, 0.7, 0)
WOOD, CHINA, TIN = (230, 520, 1150), (1180, 2650, 4100), (830, 1930, 3350, 4700)


def pop(pitch):
    return mix(struck(tone(0.12, [pitch, pitch * 2.2, pitch * 2.5]), 0.028), 0.25 * tick(800, 3500, 0.002))


def slide_whistle(seconds, pitch):
    pitch = curve(seconds, pitch) * (1 + 0.012 * tone(seconds, 7))
    return shape(tone(seconds, pitch, (1, 0.1, 0.08)) + 0.2 * whoosh(seconds, pitch, 150, 1), (0, 1, 1, 1, 0))


def plop(pitch):
    """Something soft lands."""
    return mix(struck(tone(0.11, [pitch, pitch * 0.55], (1, 0.3)), 0.025), 0.3 * tick(300, 1800, 0.008))


def zipper(seconds, teeth, ring):
    """The slider clicks over so many teeth a second."""
    rasp = (noise(seconds, 1200, 7000) + whoosh(seconds, ring, 400, 1)) * pulses(seconds, teeth, 6)
    return mix(shape(rasp, (0, 0.8, 1, 1, 0.5)), (seconds, 0.7 * knock([2400, 5200], 0.008)))


def crunch(seconds, low, high):
    return shape(crackle(seconds, 420, low, high), (0.3, 1, 0.4, 0.15, 0))


@sound("tap button.mp3", level=-25)
def tap():
    return pop(420)


@sound("put sound.mp3", level=-25, limit=0.24, copies=2)
def put_down():
    return mix(knock([390, 880, 1700], 0.026), (0.07, 0.3 * knock([430, 950], 0.015)))


@sound("character put.mp3", level=-25)
def kitten_lands():
    return room(mix(plop(260), (0.11, 0.7 * plop(330)), 0.3 * tick(200, 1200, 0.04)))


@sound("color paint.mp3", level=-31)
def paint_stroke():
    return whoosh(0.35, [1800, 2900, 2200], 900, SWELL) * wobble(0.35, 110, 0.5)


@sound("table pop up.mp3", level=-26)
def table_springs_up():
    return room(mix(0.5 * slide_whistle(0.4, [380, 520, 1000]), (0.4, pop(300)), (0.62, knock(WOOD, 0.05))))


@sound("bag,box & plate.mp3", level=-28, limit=1.7)
def plate_and_bowl_roll_in():
    def roll(modes):
        rumble = shape(noise(0.55, 300, 1300) * (0.4 + pulses(0.55, [9, 20], 2)), SWELL)
        settle = series(4, 0.055, lambda n: 0.6 ** n * knock(modes, 0.05))
        return mix(0.5 * rumble, (0.5, settle))
    return mix(roll(CHINA), (0.6, roll([pitch * 0.7 for pitch in CHINA])))


@sound("fruits fall down.mp3", level=-25, limit=2.22)
def eight_fruits_land():
    return series(8, 0.3, lambda n: plop((392, 440, 523, 440, 587, 523, 659, 784)[n]))


@sound("sandwich & juice fall down.mp3", level=-25)
def burger_and_juice_land():
    return room(mix(plop(240), (0.05, knock([310, 740, 1500], 0.03)), (0.13, 0.5 * bubble(480)), (0.22, 0.3 * bubble(700))))


@sound("fruit move.mp3", level=-28)
def fruit_flies():
    return mix(whoosh(0.35, [600, 1900, 1200], 350), (0.33, plop(520)))


@sound("bag tap Zip open.mp3", level=-26)
def zip_opens():
    return zipper(0.55, [60, 170, 260, 190], [1800, 3400])


@sound("bag tap Zip close.mp3", level=-26)
def zip_closes():
    return zipper(0.45, [110, 290, 230, 90], [3400, 1900])


@sound("lunch box pop up.mp3", level=-25)
def lid_pops():
    return room(mix(0.6 * knock([1300, 2900], 0.006), (0.035, pop(290)), (0.04, 0.4 * knock([520, 1240], 0.03))))


@sound("eating.mp3", level=-28)
def bite_and_chew():
    chews = series(4, 0.23, lambda n: 0.8 ** n * mix(crunch(0.15, 400, 2600), 0.4 * plop(190)))
    return mix(crunch(0.22, 900, 6500), (0.32, 0.7 * chews))


@sound("Bread Break.mp3", level=-27, limit=0.6)
def crust_breaks():
    return mix(0.5 * crunch(0.12, 900, 4500), (0.09, crunch(0.3, 500, 5000)), (0.1, 0.2 * shape(noise(0.35, 300, 1500), SWELL)))


@sound("fish food pick.mp3", level=-27)
def tin_lifted():
    return mix(knock(TIN, 0.05), (0.06, 0.6 * crunch(0.2, 2500, 8000)))


@sound("fish food come out in tin.mp3", level=-30, limit=0.26)
def tin_shaken():
    return series(2, 0.125, lambda n: mix(crunch(0.12, 2800, 9000), 0.15 * knock(TIN, 0.017)))


@sound("tree tap.mp3", level=-28, limit=0.6)
def leaves_rustle():
    leaves = crackle(0.58, 400, 1800, 8000) + 0.4 * noise(0.58, 1500, 6500) * wobble(0.58, 25, 0.8)
    return shape(leaves, (0, 1, 0.5, 0.8, 0.3, 0))


def paw_steps(count, gap, grit):
    """Heel and toe, left and right."""
    def step(n):
        pitch = (210 if n % 2 else 250) * between(0.95, 1.05)
        return mix(0.7 * knock([pitch, pitch * 2.3], 0.02), 0.7 * tick(300, 1500, 0.02), (0.03, grit * crunch(0.13, 900, 4500)))
    return series(count, gap, step)


@sound("Foot step.mp3", level=-30, limit=1.6)
def short_walk():
    return paw_steps(5, 0.32, 0.5)


@sound("Foot steps.mp3", level=-32, loop=True, copies=5)
def long_walk():
    # Steps start every third of a second, so a walk of whole seconds ends between two of them.
    return wrap(mix((0.02, paw_steps(18, 1 / 3, 0.6))), 6)


@sound("Ca5_Cat Baby Side 02_Walk.mp3", level=-30, limit=1.6)
def walk_down_the_aisle():
    return room(paw_steps(5, 0.28, 0.1), 0.04, 0.5)
