"""The six widgets. Positions are in design points, y up."""
from .controls import SLICE
from .table import DEALERS_PAIR, HEIGHT, MIDDLE, PLAYERS_PAIR, SPOT_RADIUS, STAKE

SHEETS = ["BlackJackSpriteSheet.plist"]
BETTING_SCALE = 0.63

# Every question and result stands on one band between the dealer's cards and the player's.
BAND = [596, 136]
BAND_Y = 584
BAND_MIDDLE = [BAND[0] / 2, BAND[1] / 2]


def scenes(has_pairs):
    return {"DealWidget": _deal(has_pairs), "DecisionWidget": _decision(), "InsuranceWidget": _insurance(),
            "StakeWidget": _result(), "NewStakeWidget": _new_stake(), "TooltipWidget": _tooltip()}


def _button(name, position, size, colour="gold"):
    return {"type": "Button", "name": name, "position": position, "size": size, "slice": SLICE, "padding": [13, 10],
            "image": f"assets/button_{colour}.png"}


def _round_button(name, position, sign):
    return {"type": "Button", "name": name, "position": position, "image": f"assets/button_{sign}.png"}


def _text(name, position, size):
    return {"type": "Text", "name": name, "position": position, "size": size}


def _scene(size, *children, lift=0):
    root = {"type": "Layout", "name": "root", "size": size, "position": [0, lift], "children": list(children)}
    return {"sheets": SHEETS, "size": size, "children": [root]}


def _band(widget_y, *children):
    """`widget_y` is the height at which the game puts the widget."""
    panel = {"type": "ImageView", "name": "panel", "image": "assets/panel.png", "slice": SLICE, "size": BAND,
             "position": BAND_MIDDLE, "children": list(children)}
    return _scene(BAND, panel, lift=BAND_Y - widget_y)


def _on_band(x, y=0):
    return [BAND_MIDDLE[0] + x, BAND_MIDDLE[1] + y]


def _spot(name, place, reach):
    """An unseen button over a spot of the felt, as that lies while the player bets."""
    x = 320 + (place[0] - MIDDLE) * BETTING_SCALE
    y = 488 + HEIGHT / 9 + (HEIGHT / 2 - place[1]) * BETTING_SCALE
    inside = SPOT_RADIUS * BETTING_SCALE * 2
    return {"type": "Button", "name": name, "position": [round(x), round(y)], "size": [reach, reach],
            "padding": (reach - inside) / 2 + 12}


def _deal(has_pairs):
    chip_places = [[320 + 130 * offset, 59 + (0, 12, 35)[abs(offset)]] for offset in range(-2, 3)]
    stakes = [
        {"type": "Sprite", "image": "assets/glow.png", "position": [320, 50], "size": [980, 380]},
        {"type": "Sprite", "name": "ChipSelected", "image": "assets/chip_selected.png", "position": chip_places[0]},
        *({"type": "Button", "name": f"ChipButton{index}", "position": place, "padding": 24,
           "image": f"assets/chip_button_{index}.png"} for index, place in enumerate(chip_places)),
        _button("DealButton", [320, 194], [250, 92]),
    ]
    pairs = [_spot("AddPlayersSideChipButton", PLAYERS_PAIR, 112), _spot("AddDealersSideChipButton", DEALERS_PAIR, 136),
             {"type": "Sprite", "image": "assets/pair_odds.png", "position": [456, 432]}]
    controls = [
        _spot("AddChipButton", STAKE, 136),
        *(pairs if has_pairs else ()),
        _round_button("RevertButton", [118, 204], "undo"),
        _round_button("CancelButton", [522, 204], "cross"),
        _text("MinLabel", [226, 522], [180, 26]),
        _text("MaxLabel", [414, 522], [180, 26]),
    ]
    return _scene(
        [640, 976],
        {"type": "Layout", "name": "Controls", "size": [640, 976], "children": controls},
        {"name": "StakesImage", "size": [640, 250], "children": [{"name": "Stakes", "children": stakes}]})


def _decision():
    choices = (("btn_double", "blue"), ("btn_stand", "red"), ("btn_hit", "green"), ("btn_split", "gold"))
    places, size = [_on_band(142 * (index - 1.5)) for index in range(4)], [142, 110]
    sockets = ({"type": "ImageView", "image": "assets/socket.png", "slice": SLICE, "size": size, "position": place}
               for place in places)
    return _band(428, *sockets, *(_button(name, place, size, colour) for (name, colour), place in zip(choices, places)))


def _insurance():
    return _band(514, _button("btn_No", _on_band(-213), [142, 110], "red"),
                 _button("btn_Yes", _on_band(213), [142, 110], "green"),
                 _text("text_Insur", BAND_MIDDLE, [264, 100]) | {"wrap": True})


def _result():
    split = [_text("left_line", _on_band(-70, 24), [120, 40]), _text("right_line", _on_band(70, 24), [120, 40]),
             _text("payout", _on_band(0, -24), [264, 40])]
    return _band(514, _button("btn_2xbet", _on_band(-213), [142, 110], "blue"),
                 _button("btn_rebet", _on_band(213), [142, 110]),
                 _text("label_status_up", _on_band(0, 22), [264, 50]),
                 _text("label_status_center", BAND_MIDDLE, [264, 50]),
                 _text("label_prize", _on_band(0, -24), [264, 40]),
                 {"name": "split", "children": split})


def _new_stake():
    size = [168, 100]
    return {"sheets": SHEETS, "size": size, "children": [_button("NewStakeButton", [84, 50], size)]}


def _tooltip():
    message = _text("message", [220, 45], [400, 70]) | {"wrap": True}
    return _scene([440, 90], {"type": "ImageView", "name": "panel", "image": "assets/bubble.png", "slice": SLICE,
                              "size": [440, 90], "position": [220, 45], "children": [message]})
