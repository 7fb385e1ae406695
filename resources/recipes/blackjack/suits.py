"""The four suits, in the order of the cards' sprite indices."""
from dataclasses import dataclass

from kit.palette import INK, RED
from kit.svg import path


@dataclass(frozen=True)
class Suit:
    outline: str  # in a box of 20 around the origin
    colour: str

    def pip(self, x, y, size, upside_down=False, fill=None):
        return path(self.outline, fill=fill or self.colour,
                    transform=f"translate({x:g} {y:g}) rotate({180 * upside_down}) scale({size / 20:g})")


CLUBS = Suit("M0-10a4.7 4.7 0 0 1 3.7 7.6A4.7 4.7 0 1 1 1 3.6Q1.2 8 3.8 10H-3.8Q-1.2 8-1 3.6"
             "A4.7 4.7 0 1 1-3.7-2.4A4.7 4.7 0 0 1 0-10z", INK)
DIAMONDS = Suit("M0-10.5Q3.6-4.4 8.4 0Q3.6 4.4 0 10.5Q-3.6 4.4-8.4 0Q-3.6-4.4 0-10.5z", RED)
HEARTS = Suit("M0 10C-2.6 5-9.4 1-9.4-4.4C-9.4-10.6-1.6-11.2 0-5.2C1.6-11.2 9.4-10.6 9.4-4.4C9.4 1 2.6 5 0 10z", RED)
SPADES = Suit("M0-10.4C2.6-5.6 9-2.4 9 2.4C9 7.2 3 8 .9 4Q1.2 8 3.6 10H-3.6Q-1.2 8-.9 4C-3 8-9 7.2-9 2.4"
              "C-9-2.4-2.6-5.6 0-10.4z", INK)

SUITS = [CLUBS, DIAMONDS, HEARTS, SPADES]
