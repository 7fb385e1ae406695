"""The betting table: the cloth with its printed cells, the words on it, and what lights a cell up."""
from kit.lettering import length
from kit.palette import GOLD, INK, IVORY, RED, WOOD, brass, darker, lighter
from kit.surfaces import felt
from kit.svg import Picture, blur, circle, clip, group, linear, path, rect, text

from .grid import HEIGHT, NUMBERS_BOTTOM, OUTSIDE_ROW, WIDTH
from .wheel import POLISH

RAIL = 9
WORDS_HEIGHT = 2 * OUTSIDE_ROW
_WORDS = {"even_0": "SL_RLT_EVEN", "odd_0": "SL_RLT_ODD",
          "dozen_0": "SL_RLT_1ST_12", "dozen_1": "SL_RLT_2ND_12", "dozen_2": "SL_RLT_3RD_12"}
_WORD_SIZE = 26
_NARROWEST = 0.78  # of a word's natural width


def cloth(variant, grid):
    bed = (RAIL, RAIL, WIDTH - 2 * RAIL, HEIGHT - 2 * RAIL, 12)
    wood = linear(POLISH, WOOD, darker(WOOD, 0.35))
    return Picture(
        WIDTH, HEIGHT,
        rect(2, 3, WIDTH - 4, HEIGHT - 5, 19, fill="#000", opacity=0.6, filter=blur(1)),
        rect(2, 1, WIDTH - 4, HEIGHT - 4, 19, fill=wood, stroke=darker(WOOD, 0.6)),
        group(felt(WIDTH, HEIGHT, lighter(variant.felt, 0.02)),
              rect(*bed, fill="none", stroke="#000", stroke_width=5, opacity=0.55, filter=blur(2.5)),
              clip_path=clip(rect(*bed))),
        rect(*bed, fill="none", stroke=brass(), stroke_width=1.6),
        *(_fill(variant, spot) for spot in grid.boxes),
        *(_outline(spot, fill="none", stroke=lighter(GOLD, 0.45), stroke_width=1.6) for spot in grid.boxes),
        *(_sign(variant, spot) for spot in grid.boxes))


def words(grid, texts):
    """All that differs between languages. It lies over the outside bets.

    The words of a row share one size. A long word is set narrower before the whole row has to shrink for it."""
    printed = {spot: texts[_WORDS[spot.name]] for spot in grid.boxes if spot.name in _WORDS}

    def room(spot):
        return spot.width - 10

    def size_in_row(y):
        return min(_WORD_SIZE, *(room(spot) / (length(caption) * _NARROWEST)
                                 for spot, caption in printed.items() if spot.y == y))

    def word(spot, caption):
        size = size_in_row(spot.y)
        narrowing = min(1, room(spot) / (length(caption) * size))
        place = f"translate({spot.x - grid.left:g} {NUMBERS_BOTTOM - spot.y:g}) scale({narrowing:.3f} 1)"
        # Centred by hand: the renderer misplaces a middle-anchored text that is scaled.
        return text(caption, -length(caption) * size / 2, 0, size, anchor="start", fill=IVORY, transform=place)

    return Picture(grid.span, WORDS_HEIGHT, *(word(spot, caption) for spot, caption in printed.items()))


def glow(spot):
    """Lights a cell that the finger's bet covers."""
    outline = _shape(spot, 0, 0, 1)
    return Picture(spot.width, spot.height,
                   path(outline, fill="#fff", fill_opacity=0.34, stroke="#fff", stroke_width=2,
                        stroke_linejoin="round"))


def winning_frame(spot, scale):
    """Marks the number that came. It is white, for the game to tint."""
    room = 8
    outline = _shape(spot, room, room, 1)
    frame = Picture(spot.width + 2 * room, spot.height + 2 * room,
                    path(outline, fill="none", stroke="#fff", stroke_width=7, filter=blur(3)),
                    path(outline, fill="#fff", fill_opacity=0.22, stroke="#fff", stroke_width=4,
                         stroke_linejoin="round"))
    width, height = frame.width / scale, frame.height / scale
    return Picture(width, height, frame.at(width / 2, height / 2, 1 / scale))


def _shape(spot, left, top, inset=0):
    """A box, or for the zero a box that comes to a point."""
    right, bottom = left + spot.width - inset, top + spot.height - inset
    left, top = left + inset, top + inset
    if spot.number != 0:
        return f"M{left:g} {top:g}H{right:g}V{bottom:g}H{left:g}z"
    shoulder = left + spot.width * 0.34
    return f"M{shoulder:g} {top:g}H{right:g}V{bottom:g}H{shoulder:g}L{left:g} {(top + bottom) / 2:g}z"


def _outline(spot, **attributes):
    return path(_shape(spot, spot.x - spot.width / 2, HEIGHT - spot.y - spot.height / 2), **attributes)


def _fill(variant, spot):
    if spot.number is None:
        return _outline(spot, fill="#000", opacity=0.1)
    colour = variant.colour(spot.number)
    return _outline(spot, fill=linear(lighter(colour, 0.08), darker(colour, 0.14)), opacity=0.95)


def _sign(variant, spot):
    x, y = spot.x, HEIGHT - spot.y
    if spot.number is not None:
        return text(spot.number, x + (spot.number == 0) * spot.width * 0.08, y, min(42, spot.width * 0.66), fill=IVORY)
    if spot.family == "column":
        return text("2:1", x, y, min(30, spot.width * 0.5), fill=IVORY)
    if spot.family == "half":
        half = variant.highest // 2
        return text(f"{spot.index * half + 1}-{(spot.index + 1) * half}", x, y, 26, fill=IVORY)
    if spot.family in ("red", "black"):
        return path(f"M{x - 32:g} {y:g}l32 -18l32 18l-32 18z", fill=RED if spot.family == "red" else INK,
                    stroke=lighter(GOLD, 0.45), stroke_width=1.4)
    return ""
