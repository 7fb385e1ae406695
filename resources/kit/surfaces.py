"""What tables are made of."""
from .palette import WOOD, brass, darker, lighter
from .svg import blur, define, element, group, radial, rect, stroke

LEATHER = "#2a1a14"
RAIL = 76  # from a table's picture's edge to its cloth


def felt(width, height, colour, light=(0.5, 0.45)):
    """Cloth under a lamp that hangs over `light`, given in shares of the size."""
    nap = define("filter",
                 element("feTurbulence", type="fractalNoise", baseFrequency=0.9, numOctaves=2, seed=7),
                 element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.5 0 0 0 -0.16"),
                 x=0, y=0, width=1, height=1)
    lamp = radial((0, lighter(colour, 0.1)), (0.5, colour), (1, darker(colour, 0.6)), centre=light, radius=0.78)
    return rect(0, 0, width, height, fill=lamp) + rect(0, 0, width, height, filter=nap)


def rail(outline):
    """A padded edge with a wooden track inside it. `outline` gives the table's shape, inset by so many points."""
    return group(
        stroke(outline(42), "#000", 68, filter=blur(4)),
        stroke(outline(42), darker(LEATHER, 0.5), 64),
        stroke(outline(35), LEATHER, 38, filter=blur(3)),
        stroke(outline(37), lighter(LEATHER, 0.22), 9, filter=blur(6)),
        stroke(outline(19), lighter(LEATHER, 0.3), 1.2, opacity=0.4),
        stroke(outline(66), "#000", 20),
        stroke(outline(67.5), lighter(WOOD, 0.08), 17),
        stroke(outline(65), lighter(WOOD, 0.45), 2, opacity=0.5, filter=blur(1.5)),
        stroke(outline(RAIL), brass(), 3))
