"""The cats: who they are, how large they are shown, and the animations that the scenes ask of them."""

import motions as m
import views
from figure import Figure

PUPILS = {1: "mike boy", 2: "poko boy", 3: "pinki girl bow", 4: "mini girl bow", 5: "sweety girl bow"}
TEACHER = "teacher girl flower"
TEACHER_SIZE = 1.3  # 700 tall

IDLES = {"Idle": m.idle, "Idle_EB": m.idle_blinking}
GLANCES = {"Left": m.glance(-1, 0), "Right": m.glance(1, 0), "Up": m.glance(0, 1), "Down": m.glance(0, -1),
           "Left_Up": m.glance(-1, 1), "Right_Up": m.glance(1, 1),
           "Left_Down": m.glance(-1, -1), "Right_Down": m.glance(1, -1)}
STANDING = {**IDLES, **GLANCES, "Happy": m.happy, "Jump": m.jump, "Walk": m.walk_facing, "Eat": m.eat,
            "Speak": m.speak(2.1666), "Clap": m.clap,
            "Clap_Step_1": m.clap_in, "Clap_Step_2": m.clap_on, "Clap_Step_3": m.clap_out}
AT_HOME = {**STANDING, "Happy2": m.giggle, "Water": m.gargle, "Sad_Step_1": m.sadden, "Sad_Step_2": m.sad,
           "Sad_Step_2_EB": m.sad_blinking, "Sad_Step_3": m.cheer_up}
SIDEWAYS = {**IDLES, "Walk": m.walk_sideways(30), "Clap": m.clap_sideways, "Lipsing Speach": m.speak(1.9), "Speak": m.shout}
FROM_BEHIND = {**IDLES, "Walk": m.walk_facing}
SEATED = {**IDLES, **GLANCES, "Happy": m.happy, "Clap": m.clap, "Smile_step_2": m.smile, "Speech": m.speak(1.5), "Eat": m.eat}

TEACHER_IDLES = {"Idle": m.idle, "Idle_EB Idle_Eb": m.idle_blinking}
TEACHING = {**TEACHER_IDLES, "Happy_Eb": m.wave, "Gitar_With_Idle": m.strum, "Gitar_With_Speaking": m.sing,
            "Announce_Step_1": m.announce_in, "Announce_Step_2": m.announce_on, "Announce_Step_3": m.announce_out}
DRIVING = {"Idle": m.wait_at_wheel, "Idle_EB Idle_Eb idle_EB": m.wait_blinking, "drive_EB Drvie_EB": m.drive_blinking,
           "Drive_Left": m.driver_glance(-1.2, 0), "Drive_Right": m.driver_glance(.3, .5), "Drive_Down": m.driver_glance(0, -1),
           "Drive_Happy Drive_Happy_Eb": m.drive_happily, "speech drive_and_speech": m.chat_at_wheel,
           "bus_get_open_close": m.pull_lever(12, 12), "Gear_Change": m.pull_lever(10, -2, 14)}
SKATING = {"Idle": m.balance(m.idle), "Idle_EB": m.balance(m.idle_blinking), "Happy": m.balance(m.happy), "Happy_EB": m.ollie,
           "Left": m.balance(GLANCES["Left"]), "Right": m.balance(GLANCES["Right"])}
WATCHING = {**IDLES, "Left": GLANCES["Left"], "Right": GLANCES["Right"], "Laugh": m.laugh}
UNSEEN = {**IDLES, "Left": GLANCES["Left"], "RIght": GLANCES["Right"], "Down": GLANCES["Down"], "Tap_1": m.happy}


def _skeleton(view, look, repertoire, size=1.0, density=1.0, **options):
    """`density` is pixels to the unit: about the largest scale the skeleton is seen at in the window."""
    return lambda: view(Figure(look, size, density), **options).performing(repertoire)


SKELETONS = {
    **{f"Cat_{n}_Stand": _skeleton(views.pupil_front, look, STANDING) for n, look in PUPILS.items() if n != 1},
    **{f"Cat_{n}_Side": _skeleton(views.pupil_side, look, SIDEWAYS) for n, look in PUPILS.items()},
    **{f"Cat_{n}_Back": _skeleton(views.pupil_back, look, FROM_BEHIND) for n, look in PUPILS.items()},
    **{f"Cat_{n}_Sitting": _skeleton(views.pupil_seated, look, SEATED, density=1.3) for n, look in PUPILS.items() if n != 2},
    "Cat_1_Stand": _skeleton(views.pupil_front, PUPILS[1], AT_HOME, density=1.7, bathes=True),
    # Every bus places Poko right behind Pinki, so he sits up and to the left of his origin, where his face shows.
    "Cat_2_Sitting": _skeleton(views.pupil_seated, PUPILS[2], SEATED, density=1.3, origin=(92, 64)),
    # Phase 1 lays the brush across him at the height of his collar, so he holds it up there.
    "Yellow_teeth": _skeleton(views.pupil_front, PUPILS[1] + " unbrushed", AT_HOME, density=1.7, holds=(48, -206)),
    "Teacher_Cross": _skeleton(views.grown_front, TEACHER, TEACHING, TEACHER_SIZE, turn=10, guitar=True),
    "Teacher_side": _skeleton(views.grown_side, TEACHER, {**TEACHER_IDLES, "Walk": m.walk_sideways(15)}, TEACHER_SIZE, .7),
    "Teacher_Back": _skeleton(views.grown_back, TEACHER, {**TEACHER_IDLES, "Walk": m.walk_facing}, TEACHER_SIZE, .7),
    "Cat_Standing": _skeleton(views.driver, "driver", DRIVING, density=.6),
    # The title screen. It puts the near skater's shadow 180 above his origin, and never shows "cat".
    "Sket_back": _skeleton(views.skater, PUPILS[1] + " skater", SKATING, size=.54, density=1.2),
    "Sket_Bord": _skeleton(views.skater, PUPILS[2] + " skater", SKATING, size=1.1, density=.9, ground=164),
    "Main_Cat_4_Stand": _skeleton(views.title_pupil, PUPILS[4], WATCHING, .84, 1.2, lift=96),
    "cat": _skeleton(views.pupil_front, PUPILS[5], UNSEEN, density=.3),
}
