"""The six widgets. Positions are in design points, y up."""
from .controls import SLICE
from .table import DEALERS_PAIR, HEIGHT, MIDDLE, PLAYERS_PAIR, SPOT_RADIUS, STAKE

SHEETS = ["BlackJackSpriteSheet.plist"]
BETTING_SCALE = 0.63

# Every question and result stands on one band between the dealer's cards and the player's.
BAND = [604, 136]
BAND_Y = 584
BAND_MIDDLE = [BAND[0] / 2, BAND[1] / 2]
DECISION, ANSWER = [145, 112], [152, 112]  # buttons
PADDING = [11, 10]  # between a button's caption and its edge
ANSWER_X = 214
MESSAGE_WIDTH = 260


def scenes(has_pairs):
    return {"DealWidget": _deal(has_pairs), "DecisionWidget": _decision(), "InsuranceWidget": _insurance(),
            "StakeWidget": _result(), "NewStakeWidget": _new_stake(), "TooltipWidget": _tooltip()}


def _button(name, position, size, colour="gold"):
    return {"type": "Button", "name": name, "position": position, "size": size, "slice": SLICE, "padding": PADDING,
            "image": f"assets/button_{colour}.png"}


def caption_room(button):
    """The box that a caption of a button of this size fits into."""
    return [button[0] - 2 * PADDING[0], button[1] - 2 * PADDING[1]]


def _round_button(name, position, sign):
    return {"type": "Button", "name": name, "position": position, "image": f"assets/button_{sign}.png"}


def _text(name, position, size):
    return {"type": "Text", "name": name, "position": position, "size": size}


def _amount(name, position, scale):
    """The game sets a small font for it."""
    return _text(name, position, [MESSAGE_WIDTH / scale, 36]) | {"scale": scale}


def _sprite(name, position):
    return {"type": "Sprite", "image": f"assets/{name}.png", "position": position}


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
            "padding": (reach - inside) / 2 + 8}


def _deal(has_pairs):
    chip_places = [[320 + 130 * offset, 59 + (0, 12, 35)[abs(offset)]] for offset in range(-2, 3)]
    stakes = [
        {"type": "Sprite", "name": "ChipSelected", "image": "assets/chip_selected.png", "position": chip_places[0]},
        *({"type": "Button", "name": f"ChipButton{index}", "position": place, "padding": 24,
           "image": f"assets/chip_button_{index}.png"} for index, place in enumerate(chip_places)),
        _button("DealButton", [320, 198], [250, 92]),
    ]
    pairs = [_spot("AddPlayersSideChipButton", PLAYERS_PAIR, 112), _spot("AddDealersSideChipButton", DEALERS_PAIR, 136),
             _sprite("pair_odds", [456, 432])]
    controls = [
        _spot("AddChipButton", STAKE, 136),
        *(pairs if has_pairs else ()),
        _round_button("RevertButton", [128, 198], "undo"),
        _round_button("CancelButton", [512, 198], "cross"),
        _text("MinLabel", [222, 522], [190, 30]),
        _text("MaxLabel", [418, 522], [190, 30]),
    ]
    return _scene(
        [640, 976],
        {"type": "Layout", "name": "Controls", "size": [640, 976], "children": controls},
        {"name": "StakesImage", "size": [640, 250], "children": [{"name": "Stakes", "children": stakes}]})


def _decision():
    """A choice that is not offered leaves a dull key with its sign."""
    choices = (("btn_double", "blue", "double"), ("btn_stand", "red", "hand"), ("btn_hit", "green", "plus"),
               ("btn_split", "gold", "split"))
    socket = {"type": "ImageView", "image": "assets/socket.png", "slice": SLICE, "size": DECISION}
    keys = []
    for index, (name, colour, sign) in enumerate(choices):
        place = _on_band(DECISION[0] * (index - 1.5))
        keys += [socket | {"position": place}, _sprite(f"sign_{sign}", place), _button(name, place, DECISION, colour)]
    return _band(428, *keys)


def _insurance():
    return _band(514, _button("btn_No", _on_band(-ANSWER_X), ANSWER, "red"),
                 _button("btn_Yes", _on_band(ANSWER_X), ANSWER, "green"),
                 _text("text_Insur", BAND_MIDDLE, [MESSAGE_WIDTH, 100]) | {"wrap": True})


def _result():
    split = [_sprite("divider", _on_band(0, 24)), _text("left_line", _on_band(-71, 24), [126, 40]),
             _text("right_line", _on_band(71, 24), [126, 40]), _amount("payout", _on_band(0, -24), 1.44)]
    return _band(514, _button("btn_2xbet", _on_band(-ANSWER_X), ANSWER, "blue"),
                 _button("btn_rebet", _on_band(ANSWER_X), ANSWER),
                 _text("label_status_up", _on_band(0, 23), [MESSAGE_WIDTH, 50]),
                 _text("label_status_center", BAND_MIDDLE, [MESSAGE_WIDTH, 100]) | {"wrap": True},
                 _amount("label_prize", _on_band(0, -24), 1.2),
                 {"name": "split", "children": split})


def _new_stake():
    size = [168, 100]
    return {"sheets": SHEETS, "size": size, "children": [_button("NewStakeButton", [84, 50], size)]}


def _tooltip():
    message = _text("message", [220, 45], [400, 70]) | {"wrap": True}
    return _scene([440, 90], {"type": "ImageView", "name": "panel", "image": "assets/bubble.png", "slice": SLICE,
                              "size": [440, 90], "position": [220, 45], "children": [message]})
