"""The sun, the pond's duck and fish, and the animals by the road."""

from functools import partial

import animal_motions as do
from creature import Creature

LEFT, RIGHT = -1, 1


def idles():
    return {"Idle": do.idle(), "Idle_EB": do.idle_blink(), "Idle_Eb": do.idle_blink()}


def sun():
    return Creature("sun").perform({"idle": do.shine()})


def duck():
    return Creature("duck", size=0.72).perform({**idles(), "Walk": do.waddle(), "Eat": do.catch_crumb()})


def fish(drawing):
    return Creature(drawing, shown_at=0.8).perform({
        "Swim_EB": do.blink(do.swim(2.4, 3), 1.5), "Idle_EB": do.blink(do.swim(1.6, 1, 0.6), 0.9),
        "Eat": do.gulp(), "Idle_Happy": do.wriggle()})


def bunny():
    return Creature("bunny", size=1.8, shown_at=0.25, ground=-16).perform({
        **idles(), "Happy": do.happy(), "Happy_Eb": do.beam(), "Dance": do.dance(),
        "Happy_Left": do.happy_look(LEFT), "Happy_Right": do.happy_look(RIGHT)})


def cow():
    return Creature("cow", size=2.0, shown_at=0.3, ground=-36).perform({
        **idles(), "Left": do.look(LEFT), "Right": do.look(RIGHT), "Down": do.look(0, 1.4),
        "Legs": do.trot(), "Tail_Movement": do.wag(), "Sound": do.call(1.8, 1)})


def elephant():
    # It acts at most every two seconds and queues nothing, so its idles fill that time. It stands at the back and
    # left of its shadow, clear of the road on which the bus comes down the hill.
    return Creature("elephant", size=1.4, shown_at=0.5, ground=-26, across=-120).perform({
        "Idle": do.idle(1.95), "Idle_EB": do.idle_blink(1.95), "Eat": do.eat_leaves()})


def young_giraffe():
    return Creature("giraffe_young", size=2.0, shown_at=0.3, ground=-40).perform({
        **idles(), "Left": do.crane(LEFT), "Down": do.stoop(), "Leg_Movement": do.paw_the_ground(),
        "Funny_Walk_Back": do.funny_walk(LEFT), "Funny_Walk_Front": do.funny_walk(RIGHT)})


def tall_giraffe():
    return Creature("giraffe_tall", size=2.0, shown_at=0.3, ground=-40).perform({
        **idles(), "Idle_Left": do.crane(LEFT), "Idle_Right": do.crane(RIGHT), "Idle_Down": do.stoop(),
        "Look_Arround": do.look_around()})


def monkey():
    return Creature("monkey", size=1.5, shown_at=0.4, ground=6).perform({
        **idles(), "Left": do.look(LEFT), "Right": do.look(RIGHT), "Jump": do.jump()})


def pig():
    return Creature("pig", size=2.0, shown_at=0.3, ground=-52).perform({
        **idles(), "Right": do.look(RIGHT), "Ears": do.wiggle_ears(), "OinkOink": do.call(1.2, 2),
        "4Legs": do.trot(), "Snout": do.sniff(), "Tail": do.wag()})


def sheep():
    return Creature("sheep", size=3.0, shown_at=0.15, ground=-42).perform({
        **idles(), "Happy": do.beam(), "Happy_Down": do.happy_look(0, 1),
        "Happy_Left": do.happy_look(LEFT), "Happy_Right": do.happy_look(RIGHT)})


SKELETONS = {
    "Sun": sun, "Duck_1": duck,
    "Fish_1": partial(fish, "fish_gold"), "Fish_2": partial(fish, "fish_angel"),
    "Fish_3": partial(fish, "fish_puffer"), "Fish_4": partial(fish, "fish_carp"),
    "Bunny1": bunny, "cow": cow, "Elephant": elephant, "giraff_Side": young_giraffe,
    "giraff_Side2": tall_giraffe, "Monkey": monkey, "pig": pig, "Sheep_2_Dressup": sheep,
}
