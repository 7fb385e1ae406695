"""Where every bet lies on a table. Points from the table's lower left; the numbers run to the right."""
from collections import Counter
from dataclasses import dataclass

WIDTH, HEIGHT = 640, 340
MARGIN = 16  # the rail and a strip of bare felt
ROW = 70
OUTSIDE_ROW = 49
NUMBERS_BOTTOM = MARGIN + 2 * OUTSIDE_ROW
LINE_REACH = 26  # how wide a line between numbers is to a finger, where the cells leave room for it


@dataclass(frozen=True)
class Spot:
    name: str
    x: float  # the middle
    y: float
    width: float
    height: float
    number: int = None
    on_line: bool = False

    @property
    def family(self):
        return self.name.partition("_")[0]

    @property
    def index(self):
        return int(self.name.partition("_")[2])


class Grid:
    """`boxes` are the printed cells and `lines` the bets between them; names are the game server's."""

    def __init__(self, variant):
        self.streets = variant.highest // 3
        self.left = MARGIN + variant.end_width
        self.span = WIDTH - 2 * self.left
        self.step = self.span / self.streets
        self._end = variant.end_width
        self._named = Counter()
        self.boxes = [*self._numbers(), *self._columns(), *self._outside(variant.european)]
        self.lines = [*self._zero_lines(), *(spot for number in range(1, variant.highest + 1)
                                             for spot in self._lines_from(*divmod(number - 1, 3)))]
        # Of two spots that overlap the later one is hit, so crossings go after the lines that meet in them.
        self.lines.sort(key=lambda spot: spot.family not in ("split", "street"))

    def _spot(self, family, *box, on_line=False):
        self._named[family] += 1
        return Spot(f"{family}_{self._named[family] - 1}", *box, on_line=on_line)

    def _numbers(self):
        yield Spot("zero_0", MARGIN + self._end / 2, _y(1.5), self._end, 3 * ROW, 0)
        for number in range(1, 3 * self.streets + 1):
            street, row = divmod(number - 1, 3)
            yield Spot(f"single_{number}", self._x(street + 0.5), _y(row + 0.5), self.step, ROW, number)

    def _columns(self):
        for row in range(3):
            yield self._spot("column", WIDTH - MARGIN - self._end / 2, _y(row + 0.5), self._end, ROW)

    def _outside(self, has_dozens):
        chances = ["even", "red", "black", "odd"]
        rows = [["dozen"] * 3, ["half", *chances, "half"]] if has_dozens else [["half"] * 2, chances]
        for depth, families in enumerate(rows):
            width = self.span / len(families)
            for at, family in enumerate(families):
                yield self._spot(family, self.left + (at + 0.5) * width,
                                 NUMBERS_BOTTOM - (depth + 0.5) * OUTSIDE_ROW, width, OUTSIDE_ROW)

    def _zero_lines(self):
        yield from (self._line("split", 0, row + 0.5) for row in range(3))
        yield from (self._line("three", 0, row) for row in (1, 2))
        yield self._line("topline", 0, 0)

    def _lines_from(self, street, row):
        """The bets whose lowest number is in this street and row."""
        if row < 2:
            yield self._line("split", street + 0.5, row + 1)
        if row == 0:
            yield self._line("street", street + 0.5, 0)
        if street + 1 == self.streets:
            return
        yield self._line("split", street + 1, row + 0.5)
        if row < 2:
            yield self._line("corner", street + 1, row + 1)
        if row == 0:
            yield self._line("six", street + 1, 0)

    def _line(self, family, street, row):
        """A whole coordinate lies on a line; a half lies in the middle of a cell."""
        width = self.step if street % 1 else min(LINE_REACH * 1.4, self.step * 0.38)
        return self._spot(family, self._x(street), _y(row), width, ROW if row % 1 else LINE_REACH, on_line=True)

    def _x(self, street):
        return self.left + street * self.step


def _y(row):
    return NUMBERS_BOTTOM + row * ROW
