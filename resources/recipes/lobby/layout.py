"""NavigationNode.csb: a row of buttons above a strip of small print."""
from .pictures import BAR_HEIGHT, BUTTON_ROW, GAMES, INFO_ROW, TILE

WIDTH, HEIGHT = 640, 976
BUTTONS_Y = INFO_ROW + BUTTON_ROW / 2
INFO_Y = INFO_ROW / 2 + 1
HINT_WIDTH = 38
STRIP_WIDTH = 306  # four games exactly; with more, half a fifth shows that the strip scrolls
STRIP_X = WIDTH - HINT_WIDTH - STRIP_WIDTH - 2
LABELS_X = 42


def frame(name):
    return f"Resources/{name}.png"


def button(name, x, bright, dimmed=None):
    """The code keeps these buttons highlighted, so the pressed picture is the normal one."""
    return {"type": "Button", "name": name, "position": [x, BUTTONS_Y], "image": frame(bright),
            "pressedImage": frame(bright), "disabledImage": frame(dimmed or bright)}


def hint(name, x):
    return {"type": "ImageView", "name": name, "position": [x, BUTTONS_Y], "image": frame("hint"), "touch": True}


def label(name, column, width, y=INFO_Y, height=30):
    """The code gives these labels one x, so each finds its column by its anchor."""
    return {"type": "Text", "name": name, "position": [LABELS_X, y], "size": [width, height],
            "anchor": [-column / width, 0.5], "align": "left"}


def navigation_node():
    games = [button(name, TILE / 2, name, f"{name}_selected") for name in GAMES]
    bar = [
        {"type": "Layout", "name": "bg_navigation", "position": [WIDTH / 2, 0], "anchor": [0.5, 0],
         "size": [WIDTH, BAR_HEIGHT], "image": frame("bar"), "touch": True},
        hint("left_hint", HINT_WIDTH / 2),
        hint("right_hint", WIDTH - HINT_WIDTH / 2),
        button("btn_help", 64, "help"),
        button("btn_mute", 124, "sound_on", "sound_off"),
        {"type": "Sprite", "name": "bg_info_sign", "position": [224, BUTTONS_Y], "visible": False,
         "image": frame("logo_sliderEuroRoulette")},
        {"type": "Sprite", "name": "separator_big", "position": [STRIP_X, BUTTONS_Y], "anchor": [1, 0.5],
         "image": frame("separator")},
        {"type": "ScrollView", "name": "scroll_view", "position": [STRIP_X, INFO_ROW],
         "size": [STRIP_WIDTH, BUTTON_ROW], "direction": "horizontal", "clip": True, "children": games},
        label("label_total_bet", 0, 196),
        label("label_bankroll", 0, 196),
        label("label_id", 212, 96),
        label("label_user", 212, 96),
        label("label_fun_balance", 212, 200),
        label("label_transaction", 312, 144, INFO_Y + 7, 16),
        label("label_aams", 312, 144, INFO_Y - 7, 16),
        {"type": "Text", "name": "label_responsible_gaming", "position": [WIDTH - 10, INFO_Y], "anchor": [1, 0.5],
         "size": [130, INFO_ROW], "align": "right"},
    ]
    container = {"name": "navigation_container", "position": [0, HEIGHT], "anchor": [0, 1],
                 "size": [WIDTH, BAR_HEIGHT], "children": bar}
    return {"sheets": ["SpriteSheet.plist"], "size": [WIDTH, HEIGHT], "children": [container]}
