"""What the cats do. Each function makes the `Act` for the cat it is given; left and right are the screen's."""

from act import Act
from baker.rig import EASE_IN, EASE_OUT
from figure import picture

PAWS_MEET, PAWS_APART = (6, -128), (34, -212)  # lift and bend of a pupil's arms
HOLDING_UP = (42, -208)  # where the right paw holds a glass or a bottle up to the chin, the left paw mirrored


def idle(cat, duration=1.2):
    act = Act(cat, duration).breathe().wag().sway("head", 1).sway("arm_L", 1.5).sway("arm_R", -1.5)
    return act.sway("leg_L", 6).sway("leg_R", -6) if cat.seated else act


def in_turn_with(between):
    """Marks a motion whose loop shows `between`, of the same length, on every second cycle."""
    def mark(perform):
        perform.between = between
        return perform
    return mark


@in_turn_with(lambda cat: idle(cat, 1.4))
def idle_blinking(cat):
    return idle(cat, 1.4).blink(.7).rotate("ear_R", (.15, 0), (.24, -8), (.4, 0))


def glance(x, y):
    def perform(cat):
        act = Act(cat, 1.3).wag(6).look((.25, x, y), (1, x, y))
        return act.rotate("chest", (.35, -2 * x), (1, -2 * x)).translate("brows", (.25, 0, 2 + 2 * y), (1, 0, 2 + 2 * y))
    return perform


def happy(cat):
    act = Act(cat, 1.07).hop(0, .53, 20).hop(.53, 1.07, 20).beam(.06, .98).wag(11, 2).sway("head", 4)
    if not cat.holding:  # a cat who holds something up keeps hold of it
        act.arms((.26, 92, 28), (.53, 66, 8), (.8, 92, 28))
    return act.sway("leg_L", 16, 2).sway("leg_R", -16, 2) if cat.seated else act


def giggle(cat):
    act = Act(cat, 1.3).beam(.08, 1.2, "grin").wag(10, 2).sway("chest", 4, 2).sway("head", 6, 2, lag=.06)
    if not cat.holding:
        act.arms((.25, *PAWS_MEET), (1.05, *PAWS_MEET))
    return act.ears((.25, 7), (1.05, 7))


def smile(cat):
    act = Act(cat, 1.2).beam(.1, 1.1, "ajar").wag(8).rotate("head", (.35, 8), (.85, 8))
    return act.sway("leg_L", 14).sway("leg_R", -14).breathe()


def jump(cat):
    act = Act(cat, 1.6666).hop(.05, 1.25, 85).beam(.3, 1.4)
    act.arms((.22, 8, -10), (.55, 98, 26), (.85, 92, 20), (1.12, 30, -20), (1.4,))
    act.rotate("leg_L", (.3, 0), (.62, -20), (.98, 0)).rotate("leg_R", (.3, 0), (.62, 20), (.98, 0))
    act.rotate("tail", (.25, 8), (.5, -22), (.95, 16), (1.2, -10)).rotate("tail_tip", (.3, 6), (.6, -24), (1.02, 20), (1.32, -14))
    return act.translate("head", (.25, 0, -6), (.65, 0, 0), (1, 0, 0), (1.14, 0, -8), (1.4, 0, 0))


def _claps(act, start, end, count):
    """The paws are together at `start` and `end`, and meet `count` times after `start`."""
    beat = (end - start) / count
    act.arms((start, *PAWS_MEET))
    for time in (start + beat * number for number in range(count)):
        act.arms((time + beat * .55, *PAWS_APART), (time + beat, *PAWS_MEET))
        act.translate("chest", (time, 0, 0), (time + beat * .55, 0, -4), (time + beat, 0, 0))
    return act


def clap(cat):
    return _claps(Act(cat, 1.35), .22, 1.12, 3).beam(.1, 1.25).wag(9, 2).sway("head", 5)


def clap_in(cat):
    return Act(cat, .25).arms((.25, *PAWS_MEET)).eyes((.12, "happy")).mouth((.08, "open"))


def clap_on(cat):
    return _claps(Act(cat, 1.2), 0, 1.2, 4).eyes((0, "happy")).mouth((0, "open")).wag(9, 2).sway("head", 5)


def clap_out(cat):
    return Act(cat, .3).arms((0, *PAWS_MEET), (.3,)).eyes((0, "happy"), (.2, "open")).mouth((0, "open"), (.2, None))


def clap_sideways(cat):
    act = Act(cat, 1.35).beam(.1, 1.25).wag(9, 2).sway("head", 3)
    for time in (.22, .52, .82, 1.12):
        act.paw("L", (time, 62, -166)).paw("R", (time, 74, -176))
    for time in (.38, .68, .98):
        act.paw("L", (time, 46, -140)).paw("R", (time, 86, -196))
    return act


def _slump(act, *keys):
    """Keys are (time, depth of sadness), with 1 for plain sad."""
    for time, depth in keys:
        act.look((time, 0, -depth)).ears((time, 20 * depth)).rotate("tail", (time, -32 * depth))
        act.rotate("tail_tip", (time, -10 * depth)).translate("chest", (time, 0, -4 * depth))
        if not act.cat.holding:  # a sad cat still keeps hold of what he holds up
            act.arms((time, 22 - 8 * depth, -14 - 6 * depth))
    return act


def sadden(cat):
    return _slump(Act(cat, .5), (.5, 1)).eyes((.15, "sad")).mouth((.15, "sad"))


def sad(cat):
    act = _slump(Act(cat, 1.6), (0, 1), (.5, .75), (1, 1.1))
    return act.rotate("head", (.5, 3), (1.1, -2)).eyes((0, "sad")).mouth((0, "sad"))


def sad_blinking(cat):
    return sad(cat).blink(.8, then="sad")


def cheer_up(cat):
    return _slump(Act(cat, .5), (0, 1), (.5, 0)).eyes((0, "sad"), (.35, "open")).mouth((0, "sad"), (.35, None))


def gargle(cat):
    """Drinks for three seconds, swishes for two, and spits at the very end."""
    act = Act(cat, 5.4).wag(6, 4)
    x, y = HOLDING_UP
    act.paw("L", (0,), (.35, -x, y), (3, -x, y), (3.4,), elbow_out=True).paw("R", (0,), (.35, x, y), (3, x, y), (3.4,), elbow_out=True)
    act.eyes((.3, "shut"), (3.1, "open"), (4.95, "shut"), (5.35, "open"))
    act.mouth((.1, "round"), (3, "full"), (5.05, "round")).look((3.1, 0, 0))
    for gulp in range(5):
        act.look((.4 + gulp / 2, 0, .2), (.65 + gulp / 2, 0, .6))
    for swish in range(7):
        way = (-1) ** swish
        act.look((3.3 + swish * .23, way * .5, .5)).scale("mouth", (3.3 + swish * .23, 1.15 + way * .15, 1))
    return act.scale("mouth", (3, 1, 1), (5, 1, 1)).look((4.95, 0, .8), (5.2, 0, -1))


def eat(cat):
    act = Act(cat, 1.6).wag(8, 2).mouth((.04, "open"), (.4, "full"), (1.5, None)).eyes((.4, "happy"), (1.5, "open"))
    act.scale("mouth", (.2, 1.2, 1.15), (.4, 1, 1)).look((.2, 0, .5), (.42, 0, -.3))
    for chew in range(4):
        time = .52 + chew * .24
        act.translate("mouth", (time - .12, 0, 0), (time, 2 * (-1) ** chew, -4)).scale("head", (time - .12, 1, 1), (time, 1.035, .975))
        act.arm("L", (time, 14, -78 - 22 * (chew % 2)))  # rubs the tummy
    return act


def speak(duration):
    def perform(cat):
        act = Act(cat, duration).talk(.08, duration - .1).wag(6, 2).sway("head", 2.5, 2).breathe().blink(duration * .6)
        act.translate("brows", (duration * .2, 0, 4), (duration * .5, 0, 0), (duration * .75, 0, 3))
        return act.arm("R", (duration * .22, 46, 72), (duration * .5, 38, 50), (duration * .75, 48, 76))
    return perform


def shout(cat):
    act = Act(cat, 2.1666).wag(8, 2).mouth((.1, "ajar"), (.3, "open"), (.9, "round"), (1.3, "open"), (1.95, None))
    act.eyes((.3, "shut"), (1.9, "open")).rotate("chest", (.2, 5), (.5, -7), (1.7, -7)).rotate("head", (.5, 13), (1.7, 15))
    return act.paw("L", (.45, 62, -206), (1.75, 62, -206)).paw("R", (.45, 86, -208), (1.75, 86, -208))


def _strides(cat):
    act = Act(cat, .72).wag(7).translate("Hip", (.18, 0, -4), (.36, 0, 0), (.54, 0, -4))
    return act.translate("head", (.24, 0, -2), (.42, 0, 0), (.6, 0, -2))


def walk_sideways(stride):
    def perform(cat):
        act = _strides(cat).sway("leg_L", stride).sway("leg_R", -stride).sway("arm_L", -stride * 1.1).sway("arm_R", stride * 1.1)
        act.sway("forearm_L", -12, lag=.06).sway("forearm_R", 12, lag=.06).sway("head", 1.2, 2).sway("Hip", 1.5)
        # The leg that swings forward is lifted, and the body sinks as the legs part.
        act.translate("leg_L", (0, 0, 11), (.18, 0, 0), (.54, 0, 0)).translate("leg_R", (.18, 0, 0), (.36, 0, 11), (.54, 0, 0))
        act.sway("foot_L", -stride * .6).sway("foot_R", stride * .6)
        return act.translate("figure", (.18, 0, -6), (.36, 0, 0), (.54, 0, -6))
    return perform


def walk_facing(cat):
    """Towards the viewer or away."""
    act = _strides(cat).sway("Hip", -2.5).sway("head", 2, lag=.05).sway("arm_L", 9).sway("arm_R", 9)
    act.translate("leg_L", (0, 0, 0, EASE_OUT), (.18, 2, 19, EASE_IN), (.36, 0, 0))
    act.translate("leg_R", (.36, 0, 0, EASE_OUT), (.54, -2, 19, EASE_IN))
    return act.sway("forearm_L", 14).sway("forearm_R", 14)


# The teacher, and Mini on the title screen

_PRESENTING = (38, 86)


def announce_in(cat):
    return Act(cat, .5).arm("R", (.5, *_PRESENTING)).translate("brows", (.5, 0, 4)).wag(3)


def announce_on(cat):
    act = Act(cat, 1.7).talk(0, 1.7).wag(6).sway("head", 3, 2).breathe().blink(1).translate("brows", (0, 0, 4), (.8, 0, 0))
    return act.arm("R", (0, *_PRESENTING), (.45, 46, 56), (.85, 36, 96), (1.3, 48, 62)).arm("L", (.5, 24, -70), (1.2, 24, -76))


def announce_out(cat):
    return Act(cat, .5).arm("R", (0, *_PRESENTING), (.5,)).translate("brows", (0, 0, 4), (.5, 0, 0)).talk(0, .35).wag(3)


def wave(cat):
    act = Act(cat, 2).wag(8, 2).sway("head", 4).breathe().mouth((0, "open")).blink(1.2)
    return act.arm("R", (0, 64, 78), *((time, 64 + 3 * way, 78 + 20 * way) for time, way in act.beats(3)))


def laugh(cat):
    act = Act(cat, 1.8).beam(.08, 1.7).wag(10, 3).arms((.3, 26, -104), (1.5, 26, -104)).rotate("head", (.35, 7), (1.45, 5))
    for time, way in act.beats(6):
        act.translate("chest", (time, 0, -2.5 - 2.5 * way)).scale("mouth", (time, 1, 1 + .12 * way))
    return act


def strum(cat):
    act = Act(cat, 2).wag(8, 2).sway("chest", 2.5).sway("head", 5, lag=.05)
    for piece in ("guitar", "fretting-paw"):
        act.show(piece, (0, picture(piece, piece)))
    act.paw("L", (0, -20, -206), *((time, -20 + 5 * way, -206 + 15 * way) for time, way in act.beats(4)))
    act.paw("R", (0, 105, -261))
    return act.translate("leg_R", *((time, 0, 3 + 3 * way) for time, way in act.beats(4))).blink(1.3)


def sing(cat):
    return strum(cat).talk(0, 2)


# The skaters

def balance(perform):
    """The same motion on a board that rolls to and fro."""
    def on_board(cat):
        act = perform(cat)
        (there, _), (back, _) = act.beats(1)
        return act.translate("board", (0, 0, 0, EASE_OUT), (there, 9, 0), (back, -9, 0, EASE_IN)).sway("Hip", 2.5)
    return on_board


def ollie(cat):
    act = Act(cat, 1.3).beam(.1, 1.2).wag(12, 2).arms((.2, 30, 0), (.55, 96, 26), (.9, 80, 20))
    act.translate("board", (.25, 0, 0, EASE_OUT), (.6, 0, 60, EASE_IN), (.95, 0, 0)).rotate("board", (.25, 0), (.45, 10), (.75, -5), (.95, 0))
    act.scale("figure", (.2, 1.06, .92), (.4, .98, 1.03), (.9, 1, 1), (1.03, 1.06, .92))
    return act.ears((.45, 10), (.85, -5), (1.05, 7))


# The driver

def drive(cat):
    act = Act(cat, 1.4).wag(6)
    act.translate("head", *((time, 0, -1.5 - 1.5 * way) for time, way in act.beats(3)))
    act.paw("L", (.35, 100, -178), (1.05, 94, -204)).paw("R", (.35, 116, -230), (1.05, 127, -210))
    return act.rotate("wheel", (.35, 5), (1.05, -5))


@in_turn_with(drive)
def drive_blinking(cat):
    return drive(cat).blink(.7)


def wait_at_wheel(cat):
    return Act(cat, 1.2).wag().sway("head", 1.5).translate("head", (.6, 0, -3))


@in_turn_with(wait_at_wheel)
def wait_blinking(cat):
    return wait_at_wheel(cat).blink(.6)


def driver_glance(x, y):
    def perform(cat):
        act = Act(cat, 1.3).wag().look((.25, x, y), (1, x, y))
        return act.translate("irises", (.25, min(0, 8 * x), 5 * y), (1, min(0, 8 * x), 5 * y))
    return perform


def drive_happily(cat):
    return drive(cat).beam(.1, 1.3).sway("head", 4, 2)


def chat_at_wheel(cat):
    return drive(cat).talk(.05, 1.35).sway("head", 2, 2)


def pull_lever(*throws):
    """The near paw goes to the lever and moves it to each of these angles."""
    def perform(cat):
        act = Act(cat, 1.6).wag().look((.3, 0, -.8), (1.2, 0, -.8)).blink(1.3)
        for number, angle in enumerate((0, *throws, 0)):
            time = .35 + .9 * number / (len(throws) + 1)
            act.rotate("lever", (time, angle)).paw("L", (time, 76 - 2.1 * angle, -142))
        return act
    return perform
