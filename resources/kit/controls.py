"""The one style of buttons and panels.

A button's colour says what it does: GOLD goes on with the game, SKY doubles a stake, MINT and CORAL are yes and
no, and SLATE is every other choice. The engine darkens a button while it is pressed.
"""
from .icons import icon
from .palette import GOLD, INK, IVORY, PANEL, SLATE, brass, darker, lighter, mix
from .svg import Picture, blur, linear, rect

MARGIN = 4  # room for the shadow, inside a picture's size
CORNER = 14


def caption_colour(colour):
    return INK if colour == GOLD else IVORY


def button(width, height, colour=SLATE, radius=CORNER, dull=False):
    """A button without a caption. It can be nine-sliced at `radius + MARGIN`."""
    face = mix(colour, PANEL, 0.7) if dull else colour
    rim = lighter(face, 0.12) if dull else brass()
    return Picture(
        width, height,
        _plate(width, height, radius, 0, fill="#000", opacity=0.55, filter=blur(1.3), transform="translate(0 1.5)"),
        _plate(width, height, radius, 0, fill=rim),
        _plate(width, height, radius, 2, fill=linear(lighter(face, 0.22), face, darker(face, 0.28))),
        _plate(width, height, radius, 2.6, fill="none", stroke_width=1.2,
               stroke=linear((0, "#fff", 0.5), (0.5, "#fff", 0), (1, "#000", 0.3))))


def round_button(diameter, sign=None, colour=SLATE):
    """A round button, with the icon named `sign` on it."""
    plate = button(diameter, diameter, colour, radius=diameter / 2 - MARGIN)
    if sign is None:
        return plate
    face = icon(sign, caption_colour(colour)).at(diameter / 2, diameter / 2, scale=diameter / 88)
    return Picture(diameter, diameter, plate.body, face)


def panel(width, height, radius=CORNER, opacity=0.94):
    """A dark plate with a gold line, for text to stand on. It can be nine-sliced like a button."""
    return Picture(
        width, height,
        _plate(width, height, radius, 0, fill="#000", opacity=0.4, filter=blur(1.5), transform="translate(0 1)"),
        _plate(width, height, radius, 0, fill=linear(lighter(PANEL, 0.06), darker(PANEL, 0.25)), opacity=opacity),
        _plate(width, height, radius, 0.75, fill="none", stroke=GOLD, stroke_opacity=0.75, stroke_width=1.5))


def _plate(width, height, radius, inset, **attributes):
    edge = MARGIN + inset
    return rect(edge, edge, width - 2 * edge, height - 2 * edge, max(radius - inset, 0), **attributes)
