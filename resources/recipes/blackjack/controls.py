"""The sheet that the widgets and the chip stacks draw from."""
from kit import chips, controls
from kit.palette import GOLD, INK, IVORY, SLATE, brass
from kit.svg import Picture, blur, circle, group, linear, radial, rect, text

from .suits import DIAMONDS, HEARTS, SPADES

CHIP_NAMES = ["chip_05_b", "chip_1_b", "chip_5_b", "chip_25_b", "chip_100_b"]

# The games write their captions in black, so these faces are light.
BUTTONS = {"gold": GOLD, "green": "#46c263", "red": "#f2614f", "blue": "#4fa8f2"}
SLICE = controls.CORNER + controls.MARGIN


def frames():
    pictures = {"panel": controls.panel(64, 72, opacity=1), "socket": _socket(), "chip_selected": _halo(),
                "glow": _glow(), "pair_odds": _pair_odds(),
                "bubble": Picture(48, 48, rect(2, 2, 44, 44, 14, fill=IVORY, stroke=GOLD, stroke_width=2)),
                "chip_general": _lying(chips.GENERAL), "chip_custom": _lying(chips.CUSTOM)}
    for index, (name, colour) in enumerate(zip(CHIP_NAMES, chips.COLOURS)):
        pictures[name] = _lying(colour)
        pictures[f"chip_button_{index}"] = chips.chip(108, colour, inlay=IVORY)
    pictures |= {f"button_{name}": controls.button(44, 96, colour) for name, colour in BUTTONS.items()}
    pictures |= {f"button_{sign}": controls.round_button(88, sign) for sign in ("undo", "cross")}
    return {f"assets/{name}.png": picture for name, picture in pictures.items()}


def plate(width, height):
    """What a hand's value or a stack's amount is written on. Only its ends must not stretch."""
    return Picture(width, height, rect(1, 1, width - 2, height - 2, width * 0.17 - 1, fill=INK,
                                       stroke=GOLD, stroke_width=1.5))


def _lying(colour):
    """A chip on the table, with room above it that brings its face to the picture's middle."""
    chip = chips.chip(112, colour, inlay=IVORY, tilt=0.86)
    room = chip.height - 2 * 47 * 1.12 * 0.86
    return Picture(chip.width, round(chip.height + room), group(chip.body, transform=f"translate(0 {room:g})"))


def _pair_odds():
    """What each kind of pair pays, in pictures, so that it needs no translation."""
    def small_card(suit, x, y):
        return rect(x - 10, y - 13, 20, 26, 3, fill=IVORY) + suit.pip(x, y, 14)

    rows = ((15, HEARTS, "25 : 1"), (46, DIAMONDS, "12 : 1"), (77, SPADES, "6 : 1"))
    return Picture(110, 92, *(small_card(HEARTS, 11, y) + small_card(other, 34, y)
                              + text(odds, 108, y, 22, anchor="end", fill=GOLD) for y, other, odds in rows))


def _socket():
    return Picture(44, 44, rect(6, 6, 32, 32, 12, fill=linear("#05070a", "#0b1016"), opacity=0.55, stroke="#fff",
                                stroke_opacity=0.12))


def _halo():
    return Picture(128, 128, circle(64, 63, 54, fill=GOLD, filter=blur(3.5)),
                   circle(64, 63, 53, fill="none", stroke=brass(), stroke_width=5))


def _glow():
    """Stretched behind the chips, so that the dark ones stand out from the floor."""
    return Picture(64, 32, rect(0, 0, 64, 32, fill=radial((0, SLATE, 0.9), (0.6, SLATE, 0.45), (1, SLATE, 0))))
