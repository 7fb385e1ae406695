"""The colours of every screen."""
from .svg import linear

NIGHT = "#0b1016"  # behind everything
PANEL = "#18212c"  # the bar, dialogs and trays
SLATE = "#33414f"  # plain buttons
IVORY = "#f7f2e4"  # text and card stock
INK = "#16181d"  # black suits and pockets, text on gold
GOLD = "#e3b64f"
RED = "#c4252c"
GREEN = "#178a4c"
BLUE = "#2264b8"
PURPLE = "#6c3aa8"
MINT, CORAL, SKY = "#46c263", "#f2614f", "#4fa8f2"  # buttons, light enough for the games' black captions
WOOD = "#5a2e17"
FELT_GREEN = "#13703f"
FELT_BLUE = "#14527f"


def rgb(colour):
    return [int(colour[at:at + 2], 16) for at in (1, 3, 5)]


def mix(colour, other, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(rgb(colour), rgb(other)))


def lighter(colour, share):
    return mix(colour, "#ffffff", share)


def darker(colour, share):
    return mix(colour, "#000000", share)


def brass():
    """Polished gold, for rims and lettering."""
    return linear(lighter(GOLD, 0.6), GOLD, darker(GOLD, 0.35), lighter(GOLD, 0.1))
