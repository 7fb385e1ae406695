"""What tells the two roulettes apart."""
from dataclasses import dataclass

from kit.palette import FELT_BLUE, FELT_GREEN, GREEN, INK, RED


@dataclass(frozen=True)
class Variant:
    app: str
    order: tuple  # the pockets, clockwise from the top
    red: frozenset
    felt: str
    end_width: float  # of the zero and of the column bets, at the two ends of the numbers
    table_scale: float  # the games draw chips at one size, so a roomy table is a small one scaled up
    spin_scale: float  # wheel and table shrink to this, to make room for the result
    european: bool

    @property
    def folder(self):
        return f"RudoruDivor/{self.app}"

    @property
    def highest(self):
        return len(self.order) - 1

    def frame(self, name):
        """All games share one cache of frames, so a frame's name says whose it is."""
        return f"{self.app}/{name}.png"

    def colour(self, number):
        return GREEN if number == 0 else RED if number in self.red else INK


SMALL = Variant(
    "Roulette", order=(0, 5, 12, 3, 10, 1, 8, 9, 2, 7, 6, 11, 4), red=frozenset(range(1, 12, 2)),
    felt=FELT_BLUE, end_width=92, table_scale=1.25, spin_scale=0.94, european=False)

EUROPEAN = Variant(
    "EuroRoulette",
    order=(0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 14, 31, 9,
           22, 18, 29, 7, 28, 12, 35, 3, 26),
    red=frozenset((1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36)),
    felt=FELT_GREEN, end_width=46, table_scale=1, spin_scale=0.74, european=True)
