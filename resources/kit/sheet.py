"""Packs pictures into one page, each as high up as there is room for it."""
from math import ceil
from typing import NamedTuple

from .svg import Picture, element, group

GAP = 2  # pixels around a frame; what a picture paints past its edge lands there, so filtering finds no seam
LARGEST_SIDE = 4096
SQUARENESS = 32  # added to both sides when pages are compared, which counts against long thin ones


class Room(NamedTuple):
    top: int
    left: int
    bottom: int
    right: int

    def holds(self, other):
        return self.top <= other.top and self.left <= other.left and other.bottom <= self.bottom and other.right <= self.right

    def around(self, taken):
        """The largest rooms that remain, which may overlap each other."""
        if taken.top >= self.bottom or taken.bottom <= self.top or taken.left >= self.right or taken.right <= self.left:
            return [self]
        sides = (self._replace(bottom=taken.top), self._replace(top=taken.bottom),
                 self._replace(right=taken.left), self._replace(left=taken.right))
        return [side for side in sides if side.top < side.bottom and side.left < side.right]


def pack(frames, density):
    """The page, one unit a pixel, and each frame's box on it."""
    sizes = {name: (ceil(picture.width * density), ceil(picture.height * density)) for name, picture in frames.items()}
    widest = max(width for width, _ in sizes.values()) + 2 * GAP
    layouts = (_lay_out(sizes, limit) for limit in range(widest, LARGEST_SIDE + 1, 32))
    width, height, boxes = min(filter(None, layouts), key=lambda layout: (layout[0] + SQUARENESS) * (layout[1] + SQUARENESS))
    return Picture(width, height, *(_placed(frames[name], box, density) for name, box in boxes.items())), boxes


def _lay_out(sizes, limit):
    """The width and height that the frames take on a page no wider than `limit`, and their boxes; None if they do not fit."""
    rooms, boxes, right, bottom = {Room(0, 0, LARGEST_SIDE, limit)}, {}, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-max(item[1]), -min(item[1]), item[0])):
        taken = _highest_place(rooms, width + 2 * GAP, height + 2 * GAP)
        if not taken:
            return None
        boxes[name] = {"x": taken.left + GAP, "y": taken.top + GAP, "width": width, "height": height}
        right, bottom = max(right, taken.right), max(bottom, taken.bottom)
        parts = {part for room in rooms for part in room.around(taken)}
        rooms = parts - {new for new in parts - rooms if any(other != new and other.holds(new) for other in parts)}
    return right, bottom, boxes


def _highest_place(rooms, width, height):
    return min((Room(top, left, top + height, left + width) for top, left, bottom, right in rooms
                if width <= right - left and height <= bottom - top), default=None)


def _placed(picture, box, density):
    return element("svg", group(picture.body, transform=f"translate({GAP} {GAP}) scale({density})"),
                   x=box["x"] - GAP, y=box["y"] - GAP, width=box["width"] + 2 * GAP, height=box["height"] + 2 * GAP)
