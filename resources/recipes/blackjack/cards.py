"""The cards. A face is only the print; it lies on the blank stock, which carries the shadow."""
from kit.palette import GOLD, IVORY, RED, darker, lighter
from kit.svg import Picture, blur, circle, clip, define, group, linear, path, rect, text

from .courts import figure
from .suits import SPADES, SUITS

WIDTH, HEIGHT = 110, 154
SHADOW = 6
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

# The pips of the upper half and the middle row, as (column, row); the lower half mirrors the upper.
CORNERS = [(-1, -1), (1, -1)]
FOUR_ROWS = CORNERS + [(-1, -1 / 3), (1, -1 / 3)]
MIDDLE_ROW = [(-1, 0), (1, 0)]
PIPS = {
    "2": [(0, -1)], "3": [(0, -1), (0, 0)], "4": CORNERS, "5": CORNERS + [(0, 0)], "6": CORNERS + MIDDLE_ROW,
    "7": CORNERS + MIDDLE_ROW, "8": CORNERS + MIDDLE_ROW + [(0, -0.5)], "9": FOUR_ROWS + [(0, 0)],
    "10": FOUR_ROWS + [(0, -2 / 3)],
}

# The court cards' frame, which leaves the two index corners free.
FRAME = "M-25-70H45Q48-70 48-67V17H28Q25 17 25 20V70H-45Q-48 70-48 67V-17H-28Q-25-17-25-20z"


def faces():
    cards = (face(rank, suit) for suit in SUITS for rank in RANKS)
    return {f"card_{index:02}c.png": card for index, card in enumerate(cards)}


def face(rank, suit):
    # The index keeps to the 30 points that stay uncovered in a hand.
    figures = text(rank, 0, 0, 31, fill=suit.colour, letter_spacing=-2 * (len(rank) - 1))
    index = group(figures, transform=f"translate(-39.5 -57) scale({0.8 if rank == '10' else 1} 1)")
    index += suit.pip(-39.5, -31, 19)
    middle = _court(rank, suit) if rank in "JQK" else _ace(suit) if rank == "A" else _pips(rank, suit)
    width, height = WIDTH - 6, HEIGHT - 10
    return Picture(width, height, group(middle, _both_ways(index), transform=f"translate({width / 2} {height / 2})"))


def stock(*print_):
    outline = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, 8)
    return Picture(WIDTH + 2 * SHADOW, HEIGHT + 2 * SHADOW, group(
        rect(*outline, fill="#000", opacity=0.55, filter=blur(2), transform="translate(-0.5 1)"),
        rect(*outline, fill=linear("#ffffff", lighter(IVORY, 0.3), end=(0.6, 1)),
             stroke=darker(IVORY, 0.4), stroke_width=0.7),
        *print_, transform=f"translate({WIDTH / 2 + SHADOW} {HEIGHT / 2 + SHADOW})"))


def back():
    lattice = define("pattern", path("M0 5L5 0L10 5L5 10z", fill="none", stroke=GOLD, stroke_width=0.6, opacity=0.7),
                     circle(5, 5, 1, fill=GOLD), width=10, height=10, patternUnits="userSpaceOnUse")
    return stock(rect(-49, -71, 98, 142, 5, fill=linear(darker(RED, 0.15), darker(RED, 0.45))),
                 rect(-45, -65, 90, 130, 3, fill=lattice, stroke=GOLD, stroke_width=1.2),
                 circle(0, 0, 23, fill=darker(RED, 0.45), stroke=GOLD, stroke_width=2),
                 circle(0, 0, 19, fill="none", stroke=GOLD, stroke_width=0.6), SPADES.pip(0, -0.5, 24, fill=GOLD))


def _both_ways(*parts):
    return group(*parts) + group(*parts, transform="rotate(180)")


def _pips(rank, suit):
    def pip(column, row):
        return suit.pip(column * 15.5, row * 47, 18.5 if rank in ("9", "10") else 22)

    odd_one = pip(0, -0.5) if rank == "7" else ""
    return (_both_ways(*(pip(*at) for at in PIPS[rank] if at[1] < 0))
            + "".join(pip(*at) for at in PIPS[rank] if at[1] == 0) + odd_one)


def _ace(suit):
    return suit.pip(0, 0, 54) + group(suit.pip(0, 0, 40, fill="none"), stroke=IVORY, stroke_width=0.45, opacity=0.8)


def _court(rank, suit):
    half = group(figure(rank, suit), transform="translate(3 0)")
    return group(
        group(path(FRAME, fill=lighter(GOLD, 0.8)), _both_ways(half), rect(-48, -1.6, 96, 3.2, fill=GOLD),
              clip_path=clip(path(FRAME))),
        path(FRAME, fill="none", stroke=darker(GOLD, 0.3), stroke_width=1))
