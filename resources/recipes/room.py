"""The floor below the tables."""
from kit import room


def build(out):
    out.sheet(room.SHEET, room.frames(), density=1)
