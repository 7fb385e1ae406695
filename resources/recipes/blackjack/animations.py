"""How cards are dealt, peeked at, turned and collected. The game plays them at four times the frame rate."""
FRAME_RATE = 24
LANDED = 26  # the game pauses the hole card at this frame

# The game puts an armature's origin at these points of a row; the first card lies at FIRST_CARD.
HAND_START, HOLE_BACK_START, HOLE_FACE_START = (532, 423), (530, 424), (530, 422)
FIRST_CARD = (-37, 20)
SHOE, DISCARDS = (415, 430), (-425, 440)

FACE, BACK, NONE = 0, 1, -1
BONES = [{"name": "card"},
         {"name": "stock", "parent": "card", "displays": ["card_bg.png", "card_back.png"]},
         {"name": "print", "parent": "card", "displays": ["card_place.png"]}]


def armatures():
    # The turning card is a second armature, which stands two points lower than the one that was dealt.
    hole_dealt = _dealt(HOLE_BACK_START, LANDED) + [_at(LANDED + 1, HOLE_FACE_START)]
    return [
        _armature("CardDealHand",
                  DealHandAction1=_turned(_dealt(HAND_START, 24), 25, 42),
                  DealHandAction2=_collected()),
        _armature("CardDealDealerBack",
                  DealDealerAction1=_turned(hole_dealt, LANDED + 2, 54),
                  DealDealerAction2=_animation(_peek(HOLE_BACK_START), back_until=None),
                  DealDealerAction3=_turned(_peek(HOLE_FACE_START), 84, 112)),
    ]


def _armature(name, **animations):
    return {"name": name, "frameRate": FRAME_RATE, "bones": BONES, "animations": animations}


def _at(frame, origin, place=FIRST_CARD, **pose):
    return {"frame": frame, "x": place[0] - origin[0], "y": place[1] - origin[1], **pose}


def _dealt(origin, frames):
    return [_at(0, origin, SHOE, rotation=35, ease="cubicOut"), _at(frames, origin, rotation=0, ease="linear")]


def _peek(origin):
    aside = (FIRST_CARD[0] + 70, FIRST_CARD[1] - 4)
    return [_at(0, origin, ease="smooth"), _at(20, origin, aside),
            {"frame": 36, "scaleY": 0.84, "skewX": 9}, {"frame": 52},
            {"frame": 64, "scaleY": 1, "skewX": 0}, _at(82, origin)]


def _collected():
    moves = [_at(0, HAND_START, ease="in"), _at(14, HAND_START, DISCARDS, rotation=-20)]
    return _animation(moves, back_until=0)


def _turned(moves, start, end):
    """After the moves the card turns over, between the two frames."""
    edge_on = (start + end) // 2
    turn = [{"frame": start, "ease": "in"},
            {"frame": edge_on, "scaleX": 0.02, "scaleY": 1.08, "ease": "out"},
            {"frame": end, "scaleX": 1, "scaleY": 1}]
    return _animation(moves + turn, back_until=edge_on)


def _animation(moves, back_until):
    """The card shows its back before the frame `back_until`, or throughout when that is None."""
    def sides(back, face):
        keys = [] if back_until == 0 else [{"frame": 0, "display": back}]
        return keys if back_until is None else keys + [{"frame": back_until, "display": face}]

    tracks = {"card": moves, "stock": sides(BACK, FACE), "print": sides(NONE, FACE)}
    return {"frames": moves[-1]["frame"], "tracks": tracks}
