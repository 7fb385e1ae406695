"""The floor that every table stands on: a patterned carpet under a lamp. One small sheet serves all games."""
from .svg import Picture, path, radial, rect

SHEET = "RudoruDivor/Room/Room.plist"
SIZE = 2200  # more than any screen shows; its edge is black

_LAMP, _CARPET = "Room/lamp.png", "Room/carpet.png"
_TILE, _MESH = 384, 64
_COLUMNS, _ROWS = 5, 4


def frames():
    return {_LAMP: _lamp(), _CARPET: _carpet()}


def floor(name, position, colour):
    """A scene's node, with its middle at `position`. `colour` is that of the brightest place."""
    def tile(column, row):
        return {"type": "Sprite", "image": _CARPET,
                "position": [(SIZE + _TILE * (2 * column + 1 - _COLUMNS)) / 2, (SIZE + _TILE * (2 * row + 1 - _ROWS)) / 2]}

    return {"type": "Sprite", "name": name, "sheets": [SHEET], "image": _LAMP, "color": colour, "position": position,
            "size": [SIZE, SIZE], "children": [tile(column, row) for row in range(_ROWS) for column in range(_COLUMNS)]}


def _lamp():
    """Grey, for the scene to tint and stretch."""
    light = radial((0, "#ffffff"), (0.3, "#b8b8b8"), (0.7, "#505050"), (1, "#000000"), centre=(0.5, 0.47), radius=0.47)
    return Picture(256, 256, rect(-2, -2, 260, 260, fill=light))


def _carpet():
    """It only darkens, so it fades with the light."""
    def diamonds(reach, shift):
        places = range(shift - _MESH, _TILE + 2 * _MESH, _MESH)
        return "".join(f"M{x - reach} {y}l{reach} {-reach}l{reach} {reach}l{-reach} {reach}z"
                       for x in places for y in places)

    return Picture(_TILE, _TILE,
                   path(diamonds(_MESH // 2, 0), fill="none", stroke="#000", stroke_width=2.5, opacity=0.16),
                   path(diamonds(22, 0) + diamonds(6, _MESH // 2), fill="#000", opacity=0.1))
