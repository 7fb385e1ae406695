"""One size for the captions of a row of buttons, so that a long word does not leave its neighbours larger.

The engine shrinks a caption that does not fit its button, each on its own. Given the size that a row shares, none
of them has to.
"""
from .lettering import length

WEIGHT = "regular"  # the games' button face
LINE_HEIGHT = 1.172  # the face's ascent and descent, in ems
SMALLEST = 6


def shared_size(captions, room, largest):
    """The largest whole size, at most `largest`, at which every caption fits `room`."""
    return min(_fitting_size(caption, room, largest) for caption in captions)


def _fitting_size(caption, room, size):
    while size > SMALLEST and not _fits(caption, size, room):
        size -= 1
    return size


def _fits(caption, size, room):
    """Whether the caption, broken between words where a line is full, fits a box of `room` (width, height)."""
    width, height = room
    space = length(" ", WEIGHT) * size
    lines, line = 1, None
    for word in caption.split():
        word_width = length(word, WEIGHT) * size
        if word_width > width:
            return False
        if line is not None and line + space + word_width <= width:
            line += space + word_width
        else:
            lines, line = lines + (line is not None), word_width
    return lines * LINE_HEIGHT * size <= height
