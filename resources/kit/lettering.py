"""Text that is measured, or set along a curve letter by letter, from the font's own widths."""
import struct
from functools import cache
from math import degrees
from pathlib import Path

from .svg import group, text

_FONTS = Path("/usr/share/fonts/truetype/roboto/unhinted")


@cache
def _advances(weight):
    """The width of each character at size 1."""
    data = (_FONTS / f"RobotoCondensed-{'Bold' if weight == 'bold' else 'Regular'}.ttf").read_bytes()

    def read(layout, at):
        return struct.unpack_from(f">{layout}", data, at)

    tables = {tag: at for tag, _, at, _ in (read("4sIII", 12 + 16 * index) for index in range(read("H", 4)[0]))}
    cmap, em, last = tables[b"cmap"], read("H", tables[b"head"] + 18)[0], read("H", tables[b"hhea"] + 34)[0] - 1
    maps = [cmap + read("I", cmap + 8 + 8 * index)[0] for index in range(read("H", cmap + 2)[0])]
    full = next(at for at in maps if read("H", at)[0] == 12)  # ranges of code points, each with its first glyph
    ranges = (read("III", full + 16 + 12 * index) for index in range(read("I", full + 12)[0]))
    return {chr(code): read("H", tables[b"hmtx"] + 4 * min(glyph + code - first, last))[0] / em
            for first, end, glyph in ranges for code in range(first, end + 1)}


def length(words, weight="bold"):
    """At size 1."""
    return sum(_advances(weight)[letter] for letter in words)


def smile(words, x, y, radius, size, room, weight="bold", spacing=0.04, **attributes):
    """Words along the bottom of a circle, whose lowest point is (x, y). They shrink to be at most `room` long."""
    widths = [_advances(weight)[letter] + spacing for letter in words]
    size = min(size, room / sum(widths))
    letters, along = [], -sum(widths) / 2
    for letter, width in zip(words, widths):
        angle = degrees((along + width / 2) * size / radius)
        letters.append(text(letter, x, y, size, weight, transform=f"rotate({-angle:g} {x:g} {y - radius:g})"))
        along += width
    return group(*letters, **attributes)
