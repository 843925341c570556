"""Water, brushes and towels."""

from baker.synth import (between, bubble, bubbles, crackle, knock, mix, noise, pulses, room, series, shape, sound,
                         throat, tick, tone, whoosh, wobble)

SWELL = (0, 1, 0.7, 0)


@sound("teeth brush.mp3", level=-28, limit=1.07)
def brushing():
    """Bristles to and fro, brighter one way than the other."""
    def stroke(n):
        centre = 3000 if n % 2 else 4300
        return mix(whoosh(0.17, [centre * 0.8, centre * 1.1], 900, SWELL), 0.5 * shape(crackle(0.17, 500, 1800, 7000), SWELL))
    return series(6, 0.175, stroke)


@sound("Paste on brush.mp3", level=-29)
def squeeze_paste():
    squelch = whoosh(0.5, [450, 700, 1400], 250, SWELL) * pulses(0.5, [28, 55], 2)
    return mix(squelch, 0.5 * shape(bubbles(0.5, 60, 600, 2000), SWELL), (0.5, 0.7 * bubble(520)))


@sound("tooth pick.mp3", level=-27)
def pick_tooth():
    scrapes = series(2, 0.08, lambda n: shape(crackle(0.06, 500, 2500, 7000), SWELL))
    return mix(0.6 * scrapes, (0.17, knock([2093, 4700], 0.05)))


@sound("Tap_On.mp3", level=-28)
def turn_tap():
    squeak = shape(tone(0.2, shape(wobble(0.2, 70, 0.04), [1250, 1620, 1690]), (1, 0.5, 0.3)), SWELL)
    return room(mix(0.5 * knock([900, 2300], 0.012), (0.03, 0.4 * squeak), (0.24, knock([620, 1750, 3100], 0.025))))


@sound("water pour in glass NEW.mp3", level=-28, loop=True)
def pouring():
    return bubbles(4, 170, 500, 2600) + 0.5 * bubbles(4, 14, 320, 600) + 0.1 * noise(4, 1200, 7000) * wobble(4, 20, 0.6)


@sound("water drink.mp3", level=-27, limit=2.4)
def drinking():
    sip = mix(whoosh(0.45, [1300, 2600], 500, SWELL) * pulses(0.45, 35, 1), shape(bubbles(0.45, 70, 900, 2400), SWELL))
    def gulp(n):
        return mix(0.3 * tick(600, 2000, 0.004), (0.01, throat(0.08, [210, 130], (330, 800))), (0.07, bubble(270 + 25 * n)))
    return mix(0.4 * sip, (0.55, series(4, 0.42, gulp)))


@sound("water spit.mp3", level=-25, limit=0.5)
def spit():
    return mix(tick(150, 900, 0.012), (0.02, whoosh(0.22, [3800, 1800], 1300, (0, 1, 0.4, 0))),
               (0.16, shape(bubbles(0.32, 190, 600, 3000), [0, 1, 0.5, 0.2, 0])))


@sound("Glass Cleaning towel.mp3", level=-29, limit=1.0)
def wipe_clean():
    def wipe(n):
        squeak = shape(tone(0.13, [1500, 1100] if n % 2 else [1000, 1450], (1, 0.4, 0.2)) * wobble(0.13, 120, 0.6), SWELL)
        return mix(shape(noise(0.23, 700, 3500), SWELL), (0.06, 0.5 * squeak))
    return series(4, 0.24, wipe)


@sound("soap rub.mp3", level=-29, limit=1.0)
def soaping():
    def rub(n):
        slide = whoosh(0.3, [1500, 800] if n % 2 else [800, 1500], 400, SWELL)
        return mix(0.5 * slide, shape(bubbles(0.3, 70, 600, 2200), SWELL))
    return series(3, 0.33, rub)


@sound("shampoo rub.mp3", level=-29, limit=1.0)
def lathering():
    """Froth: many tiny bubbles bursting."""
    def scrunch(_):
        return shape(bubbles(0.24, 260, 1600, 5000) + 0.5 * crackle(0.24, 300, 3000, 9000) + 0.25 * noise(0.24, 600, 2500), SWELL)
    return series(4, 0.245, scrunch)


@sound("shower.mp3", level=-31, loop=True)
def shower():
    spray = noise(4, 1300, 8000, order=1) * wobble(4, 25, 0.25)
    return 0.45 * spray + 0.7 * crackle(4, 350, 1200, 6000) + 0.6 * bubbles(4, 110, 800, 3500)


@sound("towel.mp3", level=-30, limit=0.7)
def towelling():
    return series(3, 0.22, lambda n: shape(noise(0.24, 350, between(1800, 2800)) * wobble(0.24, 90, 0.6), SWELL))


@sound("blower.mp3", level=-31, loop=True)
def hair_dryer():
    air = noise(3, 250, 2400) + 0.5 * noise(3, 900, 1400)
    return air * wobble(3, 6, 0.08) + 0.09 * tone(3, 210, (1, 0.6, 0.3, 0.2)) + 0.04 * tone(3, 1470, (1, 0.4))
