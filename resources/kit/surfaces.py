"""What tables are made of."""
from .palette import darker, lighter
from .svg import define, element, radial, rect


def felt(width, height, colour, light=(0.5, 0.45)):
    """Cloth under a lamp that hangs over `light`, given in shares of the size."""
    nap = define("filter",
                 element("feTurbulence", type="fractalNoise", baseFrequency=0.9, numOctaves=2, seed=7),
                 element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.5 0 0 0 -0.16"),
                 x=0, y=0, width=1, height=1)
    lamp = radial((0, lighter(colour, 0.1)), (0.5, colour), (1, darker(colour, 0.6)), centre=light, radius=0.78)
    return rect(0, 0, width, height, fill=lamp) + rect(0, 0, width, height, filter=nap)
