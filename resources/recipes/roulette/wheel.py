"""The wheel seen from above, layer by layer: a bowl that stands still and the parts that turn in it."""
from kit.palette import GOLD, IVORY, WOOD, brass, darker, lighter, mix
from kit.svg import Picture, blur, circle, group, linear, path, polar, radial, sector, shadow, stroke, text

# Radii, from the outside in.
RIM = 192
TRACK = 171  # where the ball circles
NUMBERS = 157
POCKETS = 129
REST = 115  # where the ball comes to rest
CONE = 101

SIZE = 2 * (RIM + 5)
BALL = 16
POLISH = mix(WOOD, "#d9792b", 0.5)  # the wood where the light falls


def bowl():
    wood = radial((0.9, darker(WOOD, 0.3)), (0.96, POLISH), (1, darker(WOOD, 0.45)))
    track = radial((0.84, darker(WOOD, 0.7)), (0.93, darker(WOOD, 0.15)), (1, darker(WOOD, 0.65)))
    light = linear((0, "#ffd9a0", 0.2), (0.4, "#ffd9a0", 0), (1, "#000", 0.3), start=(0.2, 0), end=(0.8, 1))
    deflectors = (group(path(f"M0 {-NUMBERS - 11}l3.5 4.5l-3.5 4.5l-3.5 -4.5z", fill=brass()),
                        transform=f"rotate({angle + 22.5})") for angle in range(0, 360, 45))
    return _centred(
        SIZE / 2,
        circle(0, 1.5, RIM, fill="#000", opacity=0.7, filter=blur(1.6)),
        circle(0, 0, RIM, fill=wood),
        circle(0, 0, RIM - 11, fill=track, stroke=brass(), stroke_width=2),
        circle(0, 0, RIM, fill=light),
        *deflectors)


def pockets(variant):
    """The ring of numbers; the first pocket is at the top."""
    step = 360 / len(variant.order)
    angles = [index * step for index in range(len(variant.order))]
    depth = radial((CONE / POCKETS, "#000", 0.55), (0.89, "#000", 0.1), (1, "#000", 0.6))
    return _centred(
        NUMBERS + 2,
        *(group(_pocket(variant, number, step), transform=f"rotate({angle:g})")
          for number, angle in zip(variant.order, angles)),
        circle(0, 0, POCKETS, fill=depth),
        *(_fret(angle + step / 2) for angle in angles),
        *(circle(0, 0, radius, fill="none", stroke=GOLD, stroke_width=2) for radius in (POCKETS, NUMBERS)))


def cone():
    wood = radial((0.2, lighter(POLISH, 0.08)), (0.75, mix(WOOD, POLISH, 0.35)), (1, darker(WOOD, 0.35)))
    staves = (sector(0, 0, 20, CONE, angle, angle + 22.5, fill="#000", opacity=0.16) for angle in range(0, 360, 45))
    return _centred(
        CONE + 2, circle(0, 0, CONE, fill=wood), *staves,
        circle(0, 0, CONE - 14, fill="none", stroke=GOLD, stroke_width=0.8, opacity=0.6),
        circle(0, 0, CONE, fill="none", stroke=GOLD, stroke_width=2.5))


def arms():
    metal = linear(darker(GOLD, 0.35), lighter(GOLD, 0.65), darker(GOLD, 0.35), end=(1, 0))
    arm = path("M-5 0L-2.4 -56h4.8L5 0z", fill=metal) + circle(0, -59, 7.5, fill=_knob())
    return _centred(74, group(*(group(arm, transform=f"rotate({angle})") for angle in range(45, 360, 90)),
                              filter=shadow(0, 3, 0.7)))


def cap():
    return _centred(30, circle(0, 0, 23, fill=radial(lighter(GOLD, 0.3), GOLD, darker(GOLD, 0.45)),
                               filter=shadow(0, 2.5, 0.7)),
                    circle(0, 0, 16, fill="none", stroke=darker(GOLD, 0.45), stroke_width=1),
                    circle(0, 0, 11, fill=_knob()))


def ball():
    """Twice its size, as the game shows it at half scale."""
    ivory = radial("#fff", IVORY, darker(IVORY, 0.4), centre=(0.42, 0.38), radius=0.65)
    return _centred(BALL + 6, circle(0, 1, BALL + 1, fill="#000", opacity=0.6, filter=blur(2)),
                    circle(0, 0, BALL, fill=ivory))


def _pocket(variant, number, step):
    size = min(25, step * 1.95)
    return (sector(0, 0, CONE - 2, NUMBERS, -step / 2, step / 2, fill=variant.colour(number))
            + text(number, 0, -(POCKETS + NUMBERS) / 2, size, fill=IVORY))


def _fret(angle):
    return stroke("M{:g} {:g}L{:g} {:g}".format(*polar(0, 0, CONE, angle), *polar(0, 0, NUMBERS, angle)), GOLD, 1.3)


def _knob():
    return radial(lighter(GOLD, 0.85), GOLD, darker(GOLD, 0.45))


def _centred(radius, *parts):
    return Picture(2 * radius, 2 * radius, group(*parts, transform=f"translate({radius} {radius})"))
