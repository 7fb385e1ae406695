"""Scene nodes that the roulette scenes use again and again."""
from . import controls


def node(kind, name, position=(0, 0), *children, **keys):
    return {"type": kind, "name": name, "position": position, **keys} | ({"children": children} if children else {})


def sprite(name, image, position, *children, **keys):
    return node("Sprite", name, position, *children, image=image, **keys)


def label(name, position, size, font_size, **keys):
    return node("Text", name, position, size=size, fontSize=font_size, **keys)


def centred(name, position, size, *children, kind="Node", **keys):
    """A container that is placed, turned and scaled by its middle."""
    return node(kind, name, position, *children, size=size, anchor=(0.5, 0.5), **keys)


def button(name, look, position, **keys):
    return node("Button", name, position, image=controls.frame(look), zoom=True, **keys)


WIDE_HEIGHT = 92
WIDE_PADDING = (16, 14)  # between a wide button's caption and its edge


def wide_button(name, look, position, width):
    return button(name, look, position, size=(width, WIDE_HEIGHT), slice=controls.SLICE, padding=WIDE_PADDING)


def caption_room(width):
    """The box that the caption of a wide button fits into."""
    return width - 2 * WIDE_PADDING[0], WIDE_HEIGHT - 2 * WIDE_PADDING[1]


def sliced(name, look, position, size, border=controls.SLICE, **keys):
    return node("ImageView", name, position, image=controls.frame(look), size=size, slice=border, **keys)


def plate(name, look, position, size, *content, border=controls.SLICE, **keys):
    """Where the game wants a sprite: an empty one that carries a nine-sliced picture."""
    return sprite(name, controls.frame("blank"), position, sliced("plate", look, middle(size), size, border), *content,
                  size=size, **keys)


def middle(size):
    return size[0] / 2, size[1] / 2
