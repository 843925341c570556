"""The school bus."""

from baker.synth import (band, crackle, curve, knock, mix, noise, pulses, room, series, shape, sound, tick, tone,
                         unit, whoosh, wobble)


def engine(seconds, firing):
    """A diesel firing so many times a second, with enough clatter to carry on a small speaker.

    It loops if it fires an even number of times.
    """
    firing = curve(seconds, firing)
    drone = unit(tone(seconds, firing, [0.5, 1, 0.8, 0.9, 0.5, 0.6, 0.35, 0.4, 0.2, 0.25, 0.12, 0.15]))
    clatter = (noise(seconds, 200, 900) + 0.3 * noise(seconds, 1000, 3000)) * pulses(seconds, firing, 4)
    return (drone + 1.1 * clatter) * (0.7 + 0.3 * pulses(seconds, firing / 2, 1)) * wobble(seconds, 8, 0.15)


def air(seconds):
    return shape(noise(seconds, 1800, 7000), (0, 1, 0.6, 0.4, 0.25, 0.12, 0.05, 0))


def horn(seconds):
    reeds = tone(seconds, 392, (1, 0.8, 0.6, 0.5, 0.3, 0.2)) + tone(seconds, 494, (1, 0.7, 0.6, 0.4, 0.2))
    return shape(unit(reeds), (0, 1, 1, 1, 1, 1, 1, 1, 0))


def clunk():
    return mix(knock([140, 330, 710], 0.045), 0.5 * knock([1250, 2900], 0.012))


@sound("bus sound.mp3", level=-31, loop=True)
def driving():
    return engine(4, 46 + 1.5 * tone(4, 0.5)) + 0.2 * noise(4, 200, 1500)


@sound("Bus Inside sound.mp3", level=-36, loop=True, copies=2)
def inside():
    road = 0.35 * noise(8, 100, 600) * wobble(8, 1, 0.4)
    return band(engine(8, 42 + 2 * tone(8, 0.25)), 40, 600) + road + 0.08 * crackle(8, 5, 700, 2500)


@sound("Bus start & go.mp3", level=-26, limit=7)
def start_and_go():
    """The starter turns, the engine catches, two toots, and away through a gear change."""
    starter = (0.4 * tone(0.8, [170, 220, 230], (1, 0.6, 0.5, 0.3)) + noise(0.8, 250, 1600)) * pulses(0.8, [6, 9], 1)
    running = shape(engine(6.2, [22, 50, 32, 30, 42, 54, 64, 46, 54, 62, 68, 72]),
                    (0.3, 1, 0.7, 0.7, 0.9, 1, 1, 0.6, 0.6, 0.4, 0.2, 0))
    return mix(0.6 * starter, (0.65, running), (1.45, series(2, 0.28, lambda n: 1.3 * horn(0.2))))


@sound("bus break.mp3", level=-27)
def braking():
    squeal = shape(tone(0.65, shape(wobble(0.65, 40, 0.012), [1900, 1800, 1550]), (1, 0.25)), (0, 0.6, 1, 0))
    slowing = shape(engine(0.9, [46, 32, 24]), (0.6, 1, 0.6, 0))
    return mix(slowing, (0.1, 0.25 * squeal), whoosh(0.7, [1200, 500], 400) * 0.5, (0.8, air(0.6)))


@sound("Door open-close.mp3", level=-28)
def folding_door():
    rollers = shape(noise(0.4, 250, 1300) * pulses(0.4, 28, 1), (0, 1, 1, 0))
    return room(mix(0.7 * air(0.5), (0.08, 0.6 * rollers), (0.45, clunk())))


@sound("Bus Driver_bus_get_open_close.mp3", level=-29)
def door_lever():
    ratchet = series(4, 0.05, lambda n: knock([950 + 90 * n, 2500], 0.008))
    return room(mix(0.6 * ratchet, (0.24, clunk()), (0.3, 0.45 * air(0.6))))


@sound("Bus Driver_Gear_Change.mp3", level=-28)
def gear_change():
    grind = shape(noise(0.2, 600, 2600) * pulses(0.2, 70, 3), (0, 1, 0))
    rev = shape(engine(0.9, [28, 52, 44, 30]), (0, 1, 0.6, 0))
    return room(mix(0.6 * tick(400, 2500, 0.012), (0.1, 0.7 * grind), (0.3, clunk()), (0.4, 0.6 * rev)))
