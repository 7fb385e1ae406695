"""The European table's panel: a close-up of the wheel, what the number is, and what the player picked."""
from kit.palette import IVORY

from . import controls, wheel
from .nodes import centred, label, middle, node, plate, sliced, sprite

SIZE = (636, 176)
WINDOW = (216, 92)
BIG_CELL = (106, 56)
CLOSE_UP = 1.4
ROW = 29
GAP = 2
LIST_HEIGHT = 4 * (ROW + GAP)
MINI_CELL = (33, ROW)
ROW_WIDTH = 5 * MINI_CELL[0] + 4 * GAP
SMALL_CELL = (98, ROW)
FRAME_BORDER = 6
# name, left, width
LISTS = (("listview_left_cells", 242, SMALL_CELL[0]), ("listview_center_cells", 346, ROW_WIDTH),
         ("listview_right_cells", 525, SMALL_CELL[0]))


def panel(variant, position):
    return centred(
        "ExtraResultNode", position, SIZE,
        sliced("bg_extra_result", "panel", middle(SIZE), SIZE),
        *(_well(left, width) for _, left, width in LISTS),
        _close_up(variant, (14, 72)),
        sliced("wheel_frame", "cell", (14 + WINDOW[0] / 2, 72 + WINDOW[1] / 2), (WINDOW[0] + 2, WINDOW[1] + 2),
               FRAME_BORDER),
        _big_cell("left_big_cell", 13, node("Layout", "panel_cell_color", (8, 33), size=(90, 16)),
                  label("label_even_odd", (53, 18), (96, 26), 22)),
        _big_cell("right_big_cell", 125, label("label_dozen", (53, 40), (96, 26), 22),
                  label("label_half", (53, 16), (96, 26), 22)),
        label("label_your_pick", (432, 151), (380, 30), 24),
        *(_list(name, left, width) for name, left, width in LISTS),
        node("ListView", "listview_rows", size=(ROW_WIDTH, ROW), direction="horizontal", itemsMargin=GAP, clip=False,
             touch=False, visible=False),
        _cell("small_cell", SMALL_CELL,
              node("Layout", "bg_cell_color", (3, 3), size=(SMALL_CELL[0] - 6, ROW - 6), visible=False)),
        _cell("mini_cell", MINI_CELL))


def _close_up(variant, position):
    """A window on the top of the wheel."""
    axle = (WINDOW[0] / 2, WINDOW[1] - 4 - wheel.NUMBERS * CLOSE_UP)
    return node(
        "Layout", "panel_roulette_wheel", position,
        sprite("bg_mini_bowl", controls.frame("bowl"), axle, scale=CLOSE_UP),
        sprite("bg_mini_roulette_wheel", variant.frame("pockets"), axle, scale=CLOSE_UP),
        sprite("bg_mini_cone", controls.frame("cone"), axle, scale=CLOSE_UP),
        node("Layout", "ball_container", axle,
             sprite("mini_ball", controls.frame("ball"), (0, wheel.REST * CLOSE_UP), scale=CLOSE_UP / 2)),
        size=WINDOW, clip=True)


def _big_cell(name, left, *content):
    return plate(name, "cell", (left, 12), BIG_CELL, *content, border=FRAME_BORDER, anchor=(0, 0))


def _well(left, width):
    """Shows a list's place while it is empty."""
    return sliced("well", "cell", (left - 2, 11), (width + 4, LIST_HEIGHT + 3), FRAME_BORDER, anchor=(0, 0), opacity=90)


def _list(name, left, width):
    return node("ListView", name, (left, 12), size=(width, LIST_HEIGHT), direction="vertical", itemsMargin=GAP,
                clip=True)


def _cell(name, size, *ground):
    return node("Layout", name, (0, 0), *ground,
                sliced("bg_cell_highlight", "cell_won", middle(size), size, FRAME_BORDER, visible=False),
                label("label_cell", middle(size), (size[0] - 8, size[1] - 2), 20, textColor=IVORY),
                size=size, background="#ffffff26", visible=False)
