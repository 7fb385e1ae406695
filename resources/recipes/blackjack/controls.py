"""The sheet that the widgets and the chip stacks draw from."""
from kit import chips, controls
from kit.icons import icon
from kit.palette import CORAL, GOLD, INK, IVORY, MINT, SKY, SLATE, brass, lighter
from kit.svg import Picture, blur, circle, group, rect, text

from .suits import DIAMONDS, HEARTS, SPADES

CHIP_NAMES = ["chip_05_b", "chip_1_b", "chip_5_b", "chip_25_b", "chip_100_b"]

BUTTONS = {"gold": GOLD, "green": MINT, "red": CORAL, "blue": SKY}
LYING_CHIP = 96  # in a split a wider one would hide the first hand's value
SLICE = controls.CORNER + controls.MARGIN


def frames():
    pictures = {"panel": controls.panel(64, 72, opacity=1), "chip_selected": _halo(), "pair_odds": _pair_odds(),
                "socket": controls.button(44, 96, dull=True), "divider": _divider(),
                "bubble": Picture(48, 48, rect(2, 2, 44, 44, 14, fill=IVORY, stroke=GOLD, stroke_width=2)),
                "chip_general": _lying(chips.GENERAL), "chip_custom": _lying(chips.CUSTOM)}
    for index, (name, colour) in enumerate(zip(CHIP_NAMES, chips.COLOURS)):
        pictures[name] = _lying(colour)
        pictures[f"chip_button_{index}"] = chips.chip(108, colour, inlay=IVORY)
    pictures |= {f"button_{name}": controls.button(44, 96, colour) for name, colour in BUTTONS.items()}
    pictures |= {f"button_{sign}": controls.round_button(88, sign) for sign in ("undo", "cross")}
    pictures |= {f"sign_{sign}": icon(sign, lighter(SLATE, 0.12)) for sign in ("double", "hand", "plus", "split")}
    return {f"assets/{name}.png": picture for name, picture in pictures.items()}


def plate(width, height):
    """What a hand's value or a stack's amount is written on. Only its ends must not stretch."""
    return Picture(width, height, rect(1, 1, width - 2, height - 2, width * 0.17 - 1, fill=INK,
                                       stroke=GOLD, stroke_width=1.5))


def _lying(colour):
    """A chip on the table, with room above it that brings its face to the picture's middle."""
    chip = chips.chip(LYING_CHIP, colour, inlay=IVORY, tilt=0.86)
    room = chip.height - 0.94 * LYING_CHIP * 0.86
    return Picture(chip.width, round(chip.height + room), group(chip.body, transform=f"translate(0 {room:g})"))


def _pair_odds():
    """What each kind of pair pays, in pictures, so that it needs no translation."""
    def small_card(suit, x, y):
        return rect(x - 10, y - 13, 20, 26, 3, fill=IVORY) + suit.pip(x, y, 14)

    rows = ((15, HEARTS, "25 : 1"), (46, DIAMONDS, "12 : 1"), (77, SPADES, "6 : 1"))
    return Picture(110, 92, *(small_card(HEARTS, 11, y) + small_card(other, 34, y)
                              + text(odds, 108, y, 22, anchor="end", fill=GOLD) for y, other, odds in rows))


def _divider():
    return Picture(4, 32, rect(1, 0, 2, 32, 1, fill=GOLD, opacity=0.5))


def _halo():
    return Picture(128, 128, circle(64, 63, 54, fill=GOLD, filter=blur(3.5)),
                   circle(64, 63, 53, fill="none", stroke=brass(), stroke_width=5))
