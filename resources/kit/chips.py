"""Chips, blank in the middle: the table's limits give the values, so the games write them on."""
from .palette import BLUE, GOLD, GREEN, INK, IVORY, PURPLE, RED, SLATE, darker, lighter
from .svg import Picture, blur, circle, clip, group, linear, radial, sector

COLOURS = [BLUE, RED, GREEN, lighter(INK, 0.08), PURPLE]  # from the lowest value up
GENERAL = darker(GOLD, 0.15)  # stands for many chips at the foot of a tall stack
CUSTOM = lighter(SLATE, 0.15)  # an amount that no chip has

_RADIUS = 46  # in a box of 100
_MARKS = 6


def chip(diameter, colour, inlay=None, tilt=1.0):
    """A chip seen from above, or flattened to `tilt` of its height as one that lies on the table.

    The inlay is a darker shade of the colour unless given, so that white figures read on it.
    """
    inlay = inlay or darker(colour, 0.3)
    thickness = 3 if tilt == 1 else 8 / tilt
    height = (97 + thickness) * tilt
    drawing = group(
        circle(50, 48.5 + thickness, _RADIUS, fill="#000", opacity=0.5, filter=blur(1.2)),
        _edge(colour, thickness), _face(colour, inlay),
        transform=f"scale({diameter / 100:g} {diameter / 100 * tilt:g})")
    return Picture(diameter, round(diameter * height / 100), drawing)


def _marks(y, inner, colour):
    step = 360 / _MARKS
    return "".join(sector(50, y, inner, _RADIUS, index * step - 11, index * step + 11, fill=colour)
                   for index in range(_MARKS))


def _edge(colour, thickness):
    layers = (47 + depth for depth in range(round(thickness), 0, -1))
    return "".join(circle(50, y, _RADIUS, fill=darker(colour, 0.45)) + _marks(y, 34, darker(IVORY, 0.35))
                   for y in layers)


def _face(colour, inlay):
    sheen = linear((0, "#fff", 0.28), (0.45, "#fff", 0), (1, "#000", 0.2), start=(0.2, 0), end=(0.8, 1))
    return group(
        circle(50, 47, _RADIUS, fill=colour),
        _marks(47, 36, IVORY),
        circle(50, 47, 33, fill="none", stroke=IVORY, stroke_width=1.6, stroke_dasharray="5.2 3.44"),
        circle(50, 47, 30, fill=radial(lighter(inlay, 0.1), inlay), stroke=darker(colour, 0.5), stroke_width=0.8),
        circle(50, 47, _RADIUS, fill=sheen, stroke="#000", stroke_opacity=0.35, stroke_width=1.5),
        clip_path=clip(circle(50, 47, _RADIUS)))
