"""The sheet that both roulettes share: chips, buttons, panels, and the wheel but for its numbers."""
from kit import chips
from kit.controls import button, panel, round_button
from kit.icons import icon
from kit.palette import GOLD, GREEN, IVORY, RED, SKY, SLATE, darker, lighter
from kit.svg import Picture, blur, circle, clip, group, linear, rect, sector

from . import wheel

SHEET = "RudoruDivor/RouletteCommon/Common.plist"

CHIP = 88
SLICE = 18  # of the nine-sliced frames
NEW_GAME = 176
ROUND_BUTTON = 92
TRAY = (120, 606)  # the game keeps 210 points of it out of sight
HISTORY_ROW = 25
HISTORY_HEAD = 28
HISTORY = (110, HISTORY_HEAD + 13 * HISTORY_ROW + 18)


def frames():
    made = {f"chip_{index}_normal": chips.chip(CHIP, colour, IVORY) for index, colour in enumerate(chips.COLOURS)}
    made |= {
        "chip_custom": chips.chip(CHIP, chips.CUSTOM, IVORY),
        "chip_general": chips.chip(CHIP, chips.GENERAL),
        "chip_highlight_winning": _rays(112),
        "chip_selected": _halo(116),
        "tray": panel(TRAY[0], TRAY[0] + 4, radius=54, opacity=1),
        "panel": panel(64, 64),
        "history": _history(*HISTORY),
        "cell": Picture(24, 24, rect(1, 1, 22, 22, 4, fill="#fff", fill_opacity=0.07, stroke=IVORY,
                                     stroke_opacity=0.4)),
        "cell_won": Picture(24, 24, rect(1.5, 1.5, 21, 21, 4, fill="none", stroke=lighter(GOLD, 0.25), stroke_width=3)),
        "bowl": wheel.bowl(), "cone": wheel.cone(), "arms": wheel.arms(), "cap": wheel.cap(), "ball": wheel.ball(),
        "blank": Picture(2, 2),
        "gold": button(64, 92, GOLD), "blue": button(64, 92, SKY), "new_game": round_button(NEW_GAME, colour=GOLD),
        "undo": round_button(ROUND_BUTTON, "undo"), "clear": round_button(ROUND_BUTTON, "cross"),
    }
    return {frame(name): picture for name, picture in made.items()}


def frame(name):
    return f"Resources/{name}.png" if name.startswith("chip_") else f"RouletteCommon/{name}.png"


def _history(width, height):
    """A board with a lane for each colour."""
    inside = (5.5, 5.5, width - 11, height - 11, 12.5)
    top = HISTORY_HEAD + 9
    lanes = (rect(x - 12, top - 3, 24, 2, fill=colour) + rect(x - 12, top - 1, 24, height, fill=colour, opacity=opacity)
             for x, colour, opacity in ((30, RED, 0.09), (55, GREEN, 0.09), (80, IVORY, 0.04)))
    rows = (rect(0, top + HISTORY_ROW * row, width, HISTORY_ROW, fill="#fff", opacity=0.04) for row in range(1, 13, 2))
    return Picture(width, height, panel(width, height).body,
                   group(rect(*inside, fill="#000", opacity=0.6), *rows, *lanes,
                         rect(0, 0, width, top - 3, fill=linear(lighter(SLATE, 0.1), darker(SLATE, 0.3))),
                         clip_path=clip(rect(*inside))),
                   icon("clock", GOLD).at(width / 2, 20, scale=0.46))


def _rays(size):
    """Turns around a winning stack."""
    middle = size / 2
    dashes = "".join(sector(middle, middle, middle - 17, middle - 10, angle, angle + 18, fill=lighter(GOLD, 0.5))
                     for angle in range(0, 360, 30))
    return Picture(size, size, circle(middle, middle, middle - 14, fill="none", stroke=GOLD, stroke_width=11,
                                      filter=blur(3.5)), dashes)


def _halo(size):
    middle = size / 2
    return Picture(size, size, circle(middle, middle, middle - 9, fill=GOLD, filter=blur(3)),
                   circle(middle, middle, middle - 9, fill=darker(GOLD, 0.5), stroke=lighter(GOLD, 0.5),
                          stroke_width=3))
