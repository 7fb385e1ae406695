"""The floor that every table stands on: a patterned carpet under a lamp. One small sheet serves all games."""
from .surfaces import RAIL, rail
from .svg import Picture, blur, path, radial, rect, stroke

SHEET = "RudoruDivor/Room/Room.plist"
SIZE = 2200  # more than any screen shows; its edge is black

_LAMP, _CARPET, _CORNERS, _SHADE = (f"Room/{name}.png" for name in ("lamp", "carpet", "corners", "shade"))
_CORNER, _SHADE_OPACITY = 180, 0.45
_TILE, _MESH = 384, 64
_COLUMNS, _ROWS = 5, 4


def frames():
    return {_LAMP: _lamp(), _CARPET: _carpet(), _CORNERS: _corners(),
            _SHADE: Picture(4, 4, rect(-2, -2, 8, 8, fill="#000", opacity=_SHADE_OPACITY))}


def floor(name, position, colour):
    """A scene's node, with its middle at `position`. `colour` is that of the brightest place."""
    def tile(column, row):
        return {"type": "Sprite", "image": _CARPET, "anchor": [0, 0],
                "position": [SIZE / 2 + _TILE * (column - _COLUMNS / 2), SIZE / 2 + _TILE * (row - _ROWS / 2)]}

    tiles = [tile(column, row) for row in range(_ROWS) for column in range(_COLUMNS)]
    return {"type": "Sprite", "name": name, "sheets": [SHEET], "image": _LAMP, "color": colour, "position": position,
            "size": [SIZE, SIZE], "children": tiles}


def table_edge(left, bottom, right, top):
    """Nodes that make a table of this part of the floor: a rail around it, and shade on all that lies outside."""
    def piece(image, x, y, width, height, **keys):
        return {"type": "ImageView", "image": image, "anchor": [0, 0], "position": [x, y], "size": [width, height],
                **keys}

    left, bottom, right, top = left - RAIL, bottom - RAIL, right + RAIL, top + RAIL
    width, height = right - left, top - bottom
    return [piece(_CORNERS, left, bottom, width, height, slice=_CORNER),
            *(piece(_SHADE, x, bottom - SIZE, SIZE, height + 2 * SIZE) for x in (left - SIZE, right)),
            *(piece(_SHADE, left, y, width, SIZE) for y in (bottom - SIZE, top))]


def _corners():
    """The smallest table there can be, which is stretched between its corners."""
    side = 2 * _CORNER + 8

    def outline(inset):
        radius = _CORNER - inset
        turn = f"a{radius} {radius} 0 0 1"
        return (f"M{_CORNER} {inset}h8{turn} {radius} {radius}v8{turn} {-radius} {radius}h-8"
                f"{turn} {-radius} {-radius}v-8{turn} {radius} {-radius}z")

    outside = f"M-2-2H{side + 2}V{side + 2}H-2z{outline(20)}"
    return Picture(side, side, path(outside, fill="#000", opacity=_SHADE_OPACITY, fill_rule="evenodd"),
                   stroke(outline(RAIL), "#000", 26, opacity=0.6, filter=blur(11)), rail(outline))


def _lamp():
    """Grey, for the scene to tint and stretch."""
    light = radial((0, "#ffffff"), (0.3, "#b8b8b8"), (0.7, "#505050"), (1, "#000000"), centre=(0.5, 0.47), radius=0.47)
    return Picture(160, 160, rect(-2, -2, 164, 164, fill=light))


def _carpet():
    """It only darkens, so it fades with the light."""
    def diamonds(reach, shift):
        places = range(shift - _MESH, _TILE + 2 * _MESH, _MESH)
        return "".join(f"M{x - reach} {y}l{reach} {-reach}l{reach} {reach}l{-reach} {reach}z"
                       for x in places for y in places)

    return Picture(_TILE, _TILE,
                   path(diamonds(_MESH // 2, 0), fill="none", stroke="#000", stroke_width=2.5, opacity=0.16),
                   path(diamonds(22, 0) + diamonds(6, _MESH // 2), fill="#000", opacity=0.1))
