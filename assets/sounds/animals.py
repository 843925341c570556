"""The ducks, and the animals by the road, who are a little way off and so quieter."""

from baker.music import jingle
from baker.synth import (between, crackle, curve, cut, knock, mix, noise, pulses, room, series, shape, sound,
                         struck, throat, tick, tone, whoosh, wrap)

XYLOPHONE, PIZZICATO, BASSOON = 13, 45, 70


def quack(pitch, seconds=0.19):
    """Nasal and buzzy, the bill snapping open and closing slowly."""
    return throat(seconds, [pitch * 0.9, pitch * 1.1, pitch, pitch * 0.78],
                  ([700, 1150, 1150, 900], [1400, 1900, 1850, 1600], 2800), (0.3, 1, 0.9, 0.6, 0), rough=0.3, tilt=0.1)


def oink(pitch, seconds=0.22):
    return throat(seconds, [pitch * 0.7, pitch, pitch * 1.6, pitch * 1.1],
                  ([450, 600, 450, 350], [850, 1100, 1900, 2100], 2700), breath=0.2, rough=0.7, tilt=0.4)


def snort(seconds):
    return shape(noise(seconds, 350, 1700) * pulses(seconds, [38, 60], 3), [0, 1, 0.8, 0])


def squeak(pitch):
    return shape(tone(0.09, [pitch, pitch * 1.45, pitch * 1.2], (1, 0.3, 0.1)), [0, 1, 0.6, 0])


def hooves(count, gap, pitch):
    def hoof(n):
        own = pitch * (1.25 if n % 2 else 1) * between(0.97, 1.03)
        return mix(knock([own, own * 1.7, own * 2.9], 0.018), 0.5 * knock([110], 0.025))
    return room(series(count, gap, hoof))


def boing(pitch, seconds=0.45):
    bend = curve(seconds, [pitch, pitch * 1.7, pitch * 2]) * (1 + 0.13 * tone(seconds, 17))
    return struck(tone(seconds, bend, (1, 0.5, 0.3, 0.15)), seconds / 4, rise=0.005)


@sound("Duck 1.mp3", level=-25)
def two_quacks():
    return room(series(2, 0.27, lambda n: quack(260 - 15 * n)))


@sound("Duck 2.mp3", level=-26)
def laughing_quacks():
    return room(series(5, 0.23, lambda n: 0.85 ** n * quack(290 - 13 * n, 0.2 - 0.015 * n)))


@sound("Duck 3.mp3", level=-26)
def duckling_quacks():
    return room(series(3, 0.19, lambda n: quack(380 + 15 * n, 0.13)))


@sound("Duck_Eat.mp3", level=-25)
def duck_dabbles():
    return mix(series(8, 0.08, lambda n: 0.6 * knock([between(950, 1300), 2600], 0.007)), (0.75, quack(320, 0.15)))


@sound("Duck_Walk.mp3", level=-31, loop=True)
def ducks_waddle():
    slaps = series(16, 0.25, lambda n: 0.5 * tick(500 + 250 * (n % 2), 2200, 0.018))
    return wrap(mix((0.1, slaps), (0.7, quack(300)), (2.4, quack(370, 0.13)), (2.62, quack(350, 0.13))), 4)


@sound("Cow_Sound.mp3", level=-25)
def moo():
    return room(throat(1.5, [105, 125, 150, 156, 152, 140, 105],
                       ([220, 260, 480, 560, 520, 420, 300], [700, 750, 850, 950, 900, 800, 700], 2300),
                       (0, 0.35, 0.8, 1, 1, 0.7, 0), rough=0.12, tilt=0.9), 0.1)


@sound("Cow_Legs.mp3", level=-30)
def cow_stamps():
    bell = series(2, 0.56, lambda n: knock([587, 845, 1390, 2130], 0.11))
    return mix(hooves(4, 0.28, 330), (0.1, 0.4 * bell))


@sound("Cow_Tail_Movement.mp3", level=-32)
def cow_swishes():
    return series(3, 0.36, lambda n: whoosh(0.28, [700, 2400, 1100], 500, (0, 0.3, 1, 0.2, 0)))


@sound("Sheep_Happy.mp3", level=-28, copies=3)
def baa():
    pitch = curve(0.95, [270, 330, 325, 315, 285]) * (1 + 0.05 * tone(0.95, 9))
    voice = throat(0.95, pitch, ([400, 850, 880, 860, 840, 800], 1750, 2800), (0, 1, 1, 0.9, 0.7, 0), rough=0.2, tilt=0.5)
    return room(voice * (0.35 + pulses(0.95, 9, 1)), 0.08)


@sound("Elephant_Eat.mp3", level=-27)
def elephant_munches():
    munch = series(3, 0.3, lambda n: shape(crackle(0.2, 250, 300, 2200), [0, 1, 0.4, 0]))
    trumpet = throat(0.85, [330, 520, 560, 570, 540, 430], (1100, 1900, 3000), breath=0.15, rough=0.3, tilt=0.3)
    return room(mix(munch, (0.95, trumpet)), 0.1)


@sound("Monkey_Jump.mp3", level=-27)
def monkey_whoops():
    hoots = series(2, 0.2, lambda n: throat(0.14, [330, 470, 420], (450, 900), breath=0.2))
    shrieks = series(3, 0.2, lambda n: throat(0.15, [620, 950, 760], (1100, 1700, 3200), breath=0.2, rough=0.25))
    return room(mix(0.5 * boing(170), (0.15, hoots), (0.6, shrieks)))


@sound("Pig_OinkOink.mp3", level=-26, copies=2)
def pig_oinks():
    return room(series(2, 0.34, lambda n: mix(0.7 * snort(0.08), (0.03, oink(170 + 20 * n)))))


@sound("Pig_Snout.mp3", level=-29, copies=2)
def pig_snuffles():
    return series(4, 0.21, lambda n: snort(0.3 if n == 3 else 0.13))


@sound("Pig_4Legs.mp3", level=-30, copies=2)
def pig_trots():
    return mix(hooves(7, 0.13, 700), (0.9, 0.6 * oink(220, 0.18)))


@sound("Pig_Ears.mp3", level=-31, copies=2)
def pig_flaps():
    return mix(series(6, 0.1, lambda n: whoosh(0.07, [900, 450], 350, (0, 1, 0.3, 0))), (0.65, 0.6 * oink(260, 0.15)))


@sound("Pig_Tail.mp3", level=-31, copies=2)
def pig_tail_springs():
    return series(2, 0.35, lambda n: boing(330 + 90 * n))


@sound("Rabbit_Happy.mp3", level=-32)
def rabbit_squeaks():
    return room(series(4, 0.14, lambda n: squeak(1300 + 130 * (n % 3))))


@sound("Rabbit_Dance.mp3", level=-30)
def rabbit_dances():
    return mix(cut(jingle(XYLOPHONE, "c2eg2ec2g2c'2"), 1.5), 0.4 * series(4, 0.3, lambda n: boing(260, 0.22)))


@sound("Giraffe 1_Funny_Walk_Front.mp3", level=-30)
def giraffe_struts():
    return mix(0.7 * hooves(5, 0.3, 450), cut(jingle(BASSOON, "C,z E,z G,z A,z C2", 100), 1.8))


@sound("Giraffe 1_Funny_Walk_Back.mp3", level=-30)
def giraffe_backs_up():
    return mix(0.7 * hooves(5, 0.3, 420), cut(jingle(PIZZICATO, "cz Az Gz Ez C2", 100), 1.8))


@sound("Giraffe 1_Leg_Movement.mp3", level=-31)
def giraffe_shuffles():
    return hooves(4, 0.24, 480)


@sound("Giraffe 2_Look_Arround.mp3", level=-31)
def giraffe_hums():
    """'Hmm?' to one side and 'hmm' to the other."""
    return room(mix(throat(0.45, [170, 165, 250], (300, 1100)), (0.65, throat(0.5, [230, 240, 160], (300, 1100)))))
