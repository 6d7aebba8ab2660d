"""Every bundled picture by address: the function that draws it and its difficulty tier.

The theme of a picture is the part of its address before the first '_' ("animal" for
"animal_fox"). The tier names how many regions the picture has once its specks are joined.
"""

from collections import namedtuple

Entry = namedtuple("Entry", "draw tier")

# Regions of a picture of each tier, inclusive.
TIERS = {
    "easy": (80, 200),
    "medium": (200, 400),
    "hard": (400, 800),
    "showcase": (2000, 6000),
}

PICTURES = {}


def picture(address, tier):
    if tier not in TIERS:
        raise ValueError(f"{address}: unknown tier {tier}")

    def register(function):
        PICTURES[address] = Entry(function, tier)
        return function
    return register


def theme(address):
    return address.split("_", 1)[0]


from pictures import (animals, flowers, houses, mandalas, patterns, tilings,  # noqa: E402,F401
                      vehicles, food, ocean, seasons)
