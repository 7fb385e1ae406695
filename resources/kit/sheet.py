"""Packs pictures into one page, in shelves."""
from math import ceil

from .svg import Picture, element, group

GAP = 2  # pixels around a frame; what a picture paints past its edge lands there, so filtering finds no seam
LARGEST_SIDE = 4096
SQUARENESS = 128  # added to both sides when pages are compared, which counts against long thin ones


def pack(frames, density):
    """The page, one unit a pixel, and each frame's box on it."""
    sizes = {name: (ceil(picture.width * density), ceil(picture.height * density)) for name, picture in frames.items()}
    widest = max(width for width, _ in sizes.values()) + 2 * GAP
    layouts = [_shelve(sizes, limit) for limit in range(widest, LARGEST_SIDE + 1, 16)]
    width, height, boxes = min((layout for layout in layouts if layout[1] <= LARGEST_SIDE),
                               key=lambda layout: (layout[0] + SQUARENESS) * (layout[1] + SQUARENESS))
    return Picture(width, height, *(_placed(frames[name], box, density) for name, box in boxes.items())), boxes


def _shelve(sizes, limit):
    boxes, x, y, right, bottom = {}, 0, 0, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + width + 2 * GAP > limit:
            x, y = 0, bottom
        boxes[name] = {"x": x + GAP, "y": y + GAP, "width": width, "height": height}
        x += width + 2 * GAP
        right, bottom = max(right, x), max(bottom, y + height + 2 * GAP)
    return right, bottom, boxes


def _placed(picture, box, density):
    return element("svg", group(picture.body, transform=f"translate({GAP} {GAP}) scale({density})"),
                   x=box["x"] - GAP, y=box["y"] - GAP, width=box["width"] + 2 * GAP, height=box["height"] + 2 * GAP)
