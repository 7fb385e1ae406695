"""MainScene.csb. Positions are those of the betting view, on a screen of 640 by 976."""
from kit import room
from kit.palette import darker

from . import controls, extra_result, grid, table, wheel
from .nodes import button, centred, label, middle, node, plate, sprite, wide_button

SCREEN = (640, 976)
WHEEL_Y = 666
TABLE_Y = 298
CONTROLS_Y = 64
RESULT_BUTTON = 200  # the width of those on either side of the total win
TABLE_EDGE = (-190, -14, 830, 994)  # around the design's screen, so that only a taller or wider one shows it

# For a spin the game moves the container's middle to SPIN_Y, and for a restored one 54 points higher.
SPIN_Y = 434
SPIN_TOP = 814  # so that the wheel stays below the lobby bar either way
FIT = 0.94  # the share of the screen's height that the container then fills

# The magnifier pans within a fixed range, about this x in the space of the table's parent.
PAN_MIDDLE = 375
PAN_SCALE = 1.5  # stretches that range over the whole table

BALL_START, BALL_DROP = 0.36, 0.135  # the game's shares of the ball container's height and width

# The two limits stand one above the other at the table's upper right, clear of the chips that rise at its
# left, and flush with each other by their right ends.
LIMITS_RIGHT = grid.WIDTH - 2 * grid.MARGIN
LIMITS_Y = grid.HEIGHT + 18
LIMITS_ROW = 30


def main_scene(variant, spots):
    extra = [extra_result.panel(variant, (320, 186))] if variant.european else []
    return centred(
        "MainScene", (0, 0), SCREEN,
        room.floor("TableBackground", middle(SCREEN), darker(variant.felt, 0.22)),
        *room.table_edge(*TABLE_EDGE),
        _container(variant, spots), *extra, _result(), _decision(), _stakes(),
        sheets=[controls.SHEET, f"{variant.folder}/UI/Table.plist"])


def _container(variant, spots):
    size = (SCREEN[0], FIT * SCREEN[1] / variant.spin_scale)
    home = WHEEL_Y + wheel.SIZE / 2 - (SPIN_TOP - SPIN_Y) / variant.spin_scale
    lift = size[1] / 2 - home
    return centred("table_container", (320, home), size,
                   _history((8, WHEEL_Y + 4 + lift)), _wheel(variant, (320, WHEEL_Y + lift)),
                   _table_stand(variant, spots, TABLE_Y + lift), kind="Layout")


def _wheel(variant, position):
    size = (wheel.SIZE, wheel.SIZE)
    axle = middle(size)
    orbit = ((wheel.TRACK - wheel.REST) / BALL_DROP, wheel.TRACK / BALL_START)
    return centred(
        "WheelNode", position, size,
        sprite("bg_roulette_wheel_0", controls.frame("bowl"), axle),
        centred("common_container", axle, size,
                sprite("bg_roulette_wheel_2", variant.frame("pockets"), axle),
                centred("ball_container", axle, orbit, sprite("ball", controls.frame("ball"), (0, 0)))),
        sprite("bg_roulette_wheel_1", controls.frame("cone"), axle),
        sprite("bg_roulette_wheel_3", controls.frame("arms"), axle),
        sprite("bg_roulette_wheel_4", controls.frame("cap"), axle),
        button("btn_new_game", "new_game", axle, padding=(22, 44)))


def _history(position):
    """The game sets the numbers out about the strip's lower edge, so its picture is centred there."""
    size = (controls.HISTORY[0], 13 * controls.HISTORY_ROW)
    return node("Node", "HistoryNode", position,
                node("Node", "bg_history", (0, 0),
                     sprite("history_panel", controls.frame("history"), (size[0] / 2, controls.HISTORY_HEAD / 2)),
                     size=size),
                size=size)


def _table_stand(variant, spots, y):
    """The table's parent. The table hangs from its origin by the middle of its right edge."""
    left = 320 - PAN_MIDDLE * PAN_SCALE
    return node("Node", "table_stand", (left, y), _table(variant, spots, ((grid.WIDTH - left) / PAN_SCALE, 0)),
                scale=PAN_SCALE, size=(0, grid.HEIGHT))


def _table(variant, spots, position):
    shrink = 1 / variant.table_scale

    def local(x, y):
        return x * shrink, y * shrink

    size = local(grid.WIDTH, grid.HEIGHT)
    return node(
        "Node", "TableNode", position,
        sprite("bg_cloth", variant.frame("cloth"), middle(size), size=size),
        sprite("bg_roulette_table", controls.frame("blank"), local(320, grid.NUMBERS_BOTTOM - grid.OUTSIDE_ROW),
               scale=shrink),
        node("Node", "cell_position_container", (0, 0),
             *(_cell(variant, spot, local) for spot in (*spots.boxes, *spots.lines)), size=size),
        node("Node", "highlight_winning_container", (0, 0),
             *(sprite(name, variant.frame(name), (0, 0), opacity=0) for name in ("win_zero", "win_1-12"))),
        _limit("label_min", local(LIMITS_RIGHT, LIMITS_Y + LIMITS_ROW), shrink),
        _limit("label_max", local(LIMITS_RIGHT, LIMITS_Y), shrink),
        node("Node", "bets_container"), node("Node", "moving_chips_container"),
        size=size, anchor=(1, 0.5), scale=variant.table_scale / PAN_SCALE)


def _limit(name, position, shrink):
    return node("Text", name, position, fontSize=24 * shrink, anchor=(1, 0.5))


def _cell(variant, spot, local):
    position, size = local(spot.x, spot.y), local(spot.width, spot.height)
    if spot.on_line:
        return centred(spot.name, position, size)
    tag = {} if spot.number is None else {"tag": spot.number}
    return sprite(spot.name, variant.frame(f"glow_{spot.family}"), position, size=size, opacity=0, **tag)


def _decision():
    return node("Node", "DecisionNode", (0, 0),
                button("btn_undo", "undo", (232, CONTROLS_Y)), button("btn_clear", "clear", (334, CONTROLS_Y)),
                wide_button("btn_spin", "gold", (520, CONTROLS_Y), 224), size=(SCREEN[0], 260))


def _stakes():
    """A tray that slides up from the lower edge. Chips fly from the middle of its container's height."""
    x, pitch = -254, 99

    def chip(name, index, y):
        return node("Button", name, (x, y), image=controls.frame(f"chip_{index}_normal"), zoom=True, scale=1.1,
                    padding=19)

    return node(
        "Layout", "stakes_container", (320, 0),
        node("Node", "StakesNode", (0, 0),
             plate("stakes_bg", "tray", (x, CONTROLS_Y + 60), controls.TRAY, border=59, anchor=(0.5, 1)),
             sprite("stake_selected_bg", controls.frame("chip_selected"), (x, CONTROLS_Y), anchor=(0.5, 0.487)),
             *(chip(f"Button_{index}", index, CONTROLS_Y - (4 - index) * pitch) for index in range(5)),
             chip("button_stake_selected", 0, CONTROLS_Y)),
        size=(0, 2 * CONTROLS_Y))


def _result():
    size = (SCREEN[0], 96)
    return centred(
        "ResultNode", (320, 52), size,
        wide_button("btn_2x_bet", "blue", (104, 48), RESULT_BUTTON),
        wide_button("btn_rebet", "gold", (536, 48), RESULT_BUTTON),
        plate("bg_results_panel", "panel", middle(size), (228, 92)),
        label("label_result_text", (320, 68), (200, 30), 24), label("label_result_value", (320, 34), (200, 40), 32))
