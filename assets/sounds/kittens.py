"""Giggles, cheers and claps."""

from baker.speech import say
from baker.synth import (between, bubbles, knock, mix, noise, pulses, room, series, shape, sound, throat, tick,
                         unit, wobble)

# A small mouth's resonances.
HEE, HEH, HAH = (480, 2900, 3700), (720, 2400, 3400), (1000, 1650, 3300)


def giggle(pitch, count, vowel=HEE, gap=0.14):
    """Puffs of breath that each break into voice; the second is highest, then the laugh runs down."""
    def puff(n):
        top = pitch * (0.92 if n == 0 else 1.12 - 0.05 * n) * between(0.98, 1.02)
        seconds = gap * (1.3 if n == count - 1 else 0.62)
        breath = throat(0.06, top, vowel, (0, 0.2, 0.25), breath=6)
        voice = throat(seconds, [top * 0.95, top * 1.06, top, top * 0.84], vowel, (0.2, 1, 0.7, 0.3, 0), breath=0.2)
        return 0.9 ** n * mix(breath, (0.04, voice))
    return room(series(count, gap, puff))


def mew(pitch, seconds=0.5):
    """The mouth opens from 'm' through 'ee' and 'a' and rounds to 'oo'."""
    return room(throat(seconds, [pitch * step for step in (0.8, 1.05, 1.15, 1.1, 0.95, 0.8)],
                       ([400, 700, 1150, 1100, 800, 550], [2400, 2800, 2100, 1700, 1300, 1050], 3600),
                       (0, 0.5, 1, 1, 0.6, 0)))


def cheer(word, pitch):
    return unit(say(word, pitch=pitch, youth=3))


def claps(count, gap, hollow):
    """Small paws; `hollow` is the pitch of the air cupped between them."""
    def clap(_):
        pitch = hollow * between(0.9, 1.1)
        return mix(tick(pitch * 0.7, pitch * 1.5, 0.014), (0.004, 0.6 * tick(1500, 6000, 0.009)),
                   0.25 * knock([pitch / 3], 0.008))
    return room(series(count, gap, clap), 0.04, 0.5)


@sound("Ca1_Front Cat_Happy.mp3", limit=1.07)
def mike_happy():
    return giggle(520, 5, HEH)


@sound("Ca1_Front Cat_Happy2.mp3", limit=1.5)
def mike_delighted():
    return mix(mew(560, 0.42), (0.5, 0.8 * giggle(560, 3)))


@sound("Ca1_Front Cat_Smile_step_2.mp3", level=-27, limit=1.5, copies=2)
def jump_for_joy():
    return mix(cheer("Yay!", 8), (0.04, 0.7 * cheer("Yay!", 11)), (0.55, 0.6 * giggle(600, 4)))


@sound("Ca1_Front Cat_Water.mp3", level=-25, limit=5.4)
def gargle():
    """Silent at first, while the water is being sipped."""
    voice = throat(2.7, [330, 370, 350, 390, 360, 320], (700, 1250, 3000), (0, 1, 1, 1, 1, 1, 0), rough=0.3)
    voice *= (0.15 + pulses(2.7, [19, 24, 21, 25, 20], 1.5)) * wobble(2.7, 30, 0.6)
    return mix((2.4, voice), (2.4, shape(bubbles(2.7, 90, 350, 1500), [0, 1, 1, 1, 1, 0])))


@sound("GIRL EYE RIGHT.mp3", level=-26, limit=1.0)
def curious():
    return room(throat(0.5, [400, 380, 420, 540, 680], ([480, 560, 480], [950, 1100, 950], 3200), breath=0.1))


@sound("Ca1_Sit Cat_Happy.mp3", level=-28, limit=1.07, copies=2)
def seated_giggle():
    return giggle(560, 5, gap=0.125)


@sound("Ca2_Sit Cat_Happy.mp3", level=-28, limit=1.07, copies=2)
def seated_chuckle():
    return giggle(450, 4, HAH, 0.16)


@sound("Ca4_Cat baby Sit_Happy.mp3", level=-28, limit=1.07, copies=3)
def mini_giggle():
    return giggle(680, 6, gap=0.115)


@sound("Ca1_Front Cat_Clap.mp3", level=-26, limit=1.75, copies=2)
def mike_claps():
    return mix(claps(6, 0.27, 1200), (0.2, 0.3 * giggle(540, 4, HEH)))


@sound("Ca1_Side Cat_Clap.mp3", level=-29, limit=1.35, copies=3)
def side_claps():
    return claps(4, 0.3, 1100)


@sound("Ca2_Front Cat_Clap.mp3", level=-28, limit=4.0, copies=4)
def applause():
    return mix(claps(12, 0.3, 1000), (0.11, claps(13, 0.26, 1350)), (0.19, claps(10, 0.33, 1650)))


@sound("Ca3_Cat baby Sit_Clap.mp3", level=-30, limit=1.35, copies=4)
def pinki_claps():
    return claps(4, 0.25, 1500)


@sound("Ca4_Cat baby Sit_Clap.mp3", level=-27, limit=1.41)
def mini_claps():
    return mix(claps(5, 0.25, 1700), (0.15, 0.3 * giggle(680, 4)))


@sound("Ca5_Cat baby front 02_Clap.mp3", level=-28, limit=1.22)
def standing_claps():
    return claps(4, 0.27, 1400)


@sound("Ca5_Cat baby Sit 02_Clap.mp3", level=-27, limit=1.41)
def sweety_claps():
    return mix(claps(4, 0.31, 1300), (0.3, 0.3 * mew(680, 0.4)))


# The title screen's characters: the first three when tapped, the last two now and then unasked.

@sound("Sket bord back_happy.mp3", level=-22, limit=2.0)
def far_skater_cheers():
    return mix(cheer("Yippee!", 7), (0.7, 0.7 * giggle(600, 4)))


@sound("Sket bord_Happy.mp3", level=-22, limit=2.0)
def near_skater_cheers():
    wheels = shape(noise(1.4, 150, 900) * (0.6 + pulses(1.4, 22, 2)), [0, 1, 0.7, 0])
    return mix(cheer("Hooray!", 6), 0.12 * wheels, (0.75, 0.7 * giggle(500, 4, HEH)))


# Mini's, whatever its name says.
@sound("mom_Laugh.mp3", level=-22, limit=2.0)
def mini_laughs():
    return giggle(640, 5)


@sound("M2_Whitout_Tap.mp3", level=-28, limit=1.0)
def idle_giggle():
    return giggle(540, 3, HEH)


@sound("M3_Without_Tap.mp3", level=-29, limit=1.0, copies=2)
def idle_mew():
    return mew(520, 0.65)
