"""The table and its printed rules. The game places chips by fixed numbers, which the spots here follow."""
from kit import chips
from kit.lettering import smile
from kit.palette import GOLD, INK, IVORY, WOOD, brass, darker, lighter
from kit.surfaces import RAIL, felt, rail
from kit.svg import Picture, blur, circle, clip, group, linear, path, polar, radial, rect, shadow, stroke

from . import cards
from .suits import CLUBS, DIAMONDS, HEARTS, SPADES

WIDTH, HEIGHT = 1280, 1200
MIDDLE = WIDTH / 2

# Where the stacks stand, from the picture's top left.
STAKE = (MIDDLE + 3, HEIGHT - HEIGHT / 4.8)
PLAYERS_PAIR = (STAKE[0] - 200, STAKE[1] - 50)
DEALERS_PAIR = (STAKE[0], STAKE[1] - 580)
SPOT_RADIUS = 74

RULES_SIZE = (600, 200)


def background(colour, has_pairs):
    cloth = _outline(RAIL)
    spots = [_spot(*STAKE), *((_spot(*PLAYERS_PAIR), _spot(*DEALERS_PAIR)) if has_pairs else ())]
    return Picture(
        WIDTH, HEIGHT,
        group(felt(WIDTH, HEIGHT, colour, light=(0.5, 0.5)),
              stroke(_outline(104), GOLD, 2, opacity=0.35), *spots,
              "" if has_pairs else _emblem(), _rack(), _shoe(), _discards(),
              stroke(cloth, "#000", 26, opacity=0.6, filter=blur(11)),
              clip_path=clip(path(cloth))),
        rail(_outline))


def rules(texts):
    width, _ = RULES_SIZE
    x, radius = width / 2, 900

    def arc(y, half):
        reach = radius + y - 150
        rise = reach - (reach ** 2 - half ** 2) ** 0.5
        return x - half, x + half, y - rise, reach

    (left, right, top, inner), (far_left, far_right, bottom, outer) = arc(146, 262), arc(194, 276)
    band = (f"M{left} {top}A{inner} {inner} 0 0 0 {right} {top}A24 24 0 0 1 {far_right} {bottom}"
            f"A{outer} {outer} 0 0 1 {far_left} {bottom}A24 24 0 0 1 {left} {top}z")
    return Picture(
        *RULES_SIZE,
        smile(texts["BLACKJACK_PAYS"], x, 68, radius - 82, 46, 510, fill=lighter(GOLD, 0.15)),
        smile(texts["DEALER_RULE"], x, 116, radius - 34, 27, 520, "normal", 0.02, fill=IVORY, opacity=0.85),
        path(band, fill="#000", fill_opacity=0.16, stroke=GOLD, stroke_width=2, stroke_opacity=0.85),
        smile(texts["INSURANCE_PAYS"], x, 170, radius + 20, 29, 490, spacing=0.1, fill=IVORY, opacity=0.9))


def _outline(inset):
    """Straight on the dealer's side and round on the player's."""
    corner, bow = 130 - inset * 0.9, 560 - inset
    left, right, top, bottom = inset, WIDTH - inset, inset, HEIGHT - inset
    return (f"M{left + corner} {top}H{right - corner}Q{right} {top} {right} {top + corner}V{bottom - bow}"
            f"A{bow} {bow} 0 0 1 {right - bow} {bottom}H{left + bow}A{bow} {bow} 0 0 1 {left} {bottom - bow}"
            f"V{top + corner}Q{left} {top} {left + corner} {top}z")


def _spot(x, y):
    return group(circle(x, y, SPOT_RADIUS, fill="#000", fill_opacity=0.16, stroke=GOLD, stroke_width=3.5),
                 circle(x, y, SPOT_RADIUS - 8, fill="none", stroke=GOLD, stroke_width=1.5, opacity=0.6), opacity=0.85)


def _emblem():
    """Marks the dealer's place. The first two cards cover it."""
    x, y = MIDDLE, 336
    around = (suit.pip(*polar(x, y, 22, 90 * index), 21, fill=GOLD)
              for index, suit in enumerate((SPADES, HEARTS, CLUBS, DIAMONDS)))
    wings = (path(f"M{x + side * 60} {y - 2}l{side * 190} 2l{-side * 190} 2z", fill=GOLD) for side in (-1, 1))
    return group(circle(x, y, 44, fill="none", stroke=GOLD, stroke_width=3), *around, *wings, opacity=0.5)


def _rack():
    def roll(x, colour):
        rims = "".join(f"M{x} {y}h44" for y in range(86, 190, 6))
        marks = (rect(x + 4 + (y * 7) % 28, y + 1, 9, 4, fill=IVORY, opacity=0.85) for y in range(80, 188, 6))
        shade = linear((0, "#000", 0.65), (0.35, "#fff", 0.15), (0.6, "#000", 0), (1, "#000", 0.65), end=(1, 0))
        return group(rect(x, 80, 44, 108, fill=colour), *marks, stroke(rims, "#000", 0.8, opacity=0.55),
                     rect(x, 80, 44, 108, fill=shade))

    colours = chips.COLOURS + chips.COLOURS[-2::-1]
    left = MIDDLE - 25 * len(colours) + 3
    return group(rect(left - 16, 50, 50 * len(colours) + 26, 152, 12, fill=INK, stroke=brass(), stroke_width=3,
                      filter=shadow(5, 6)),
                 *(roll(left + 50 * index, colour) for index, colour in enumerate(colours)))


def _shoe():
    lid = "M-68-108Q-68-120-56-120H56Q68-120 68-108V30H34A34 34 0 0 0-34 30H-68z"
    return group(rect(-68, -120, 136, 215, 12, fill=INK, stroke=brass(), stroke_width=2, filter=shadow(6, 7)),
                 cards.back().at(0, 8),
                 path(lid, fill=linear(lighter(WOOD, 0.2), darker(WOOD, 0.3), end=(1, 0)), stroke=brass(),
                      stroke_width=2),
                 rect(-54, -106, 108, 88, 8, fill="#000", fill_opacity=0.22, stroke=GOLD, stroke_opacity=0.6),
                 SPADES.pip(0, -62, 44, fill=GOLD),
                 transform=f"translate({MIDDLE + 407} 350) rotate(20) scale(.86)")


def _discards():
    return group(rect(-68, -90, 136, 180, 12, fill=radial("#20252c", INK), stroke=brass(), stroke_width=2,
                      filter=shadow(6, 7)),
                 cards.back().at(1, 2, angle=-2), cards.back().at(0, -1, angle=1),
                 transform=f"translate({MIDDLE - 410} 350) rotate(-20) scale(.86)")
