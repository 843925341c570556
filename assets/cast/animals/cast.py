"""The sun, the pond's duck and fish, and the animals by the road."""

import animal_motions as do
from creature import Creature


def sun():
    return Creature("sun").perform({"idle": do.shine()})


SKELETONS = {"Sun": sun}
