"""What the web view shows around a page: its background, its spinner and its home button."""
from kit import controls
from kit.palette import GOLD, NIGHT
from kit.svg import Picture, circle, polar, rect

FOLDER = "RudoruDivor/WebView"
SPINNER = 128
DOTS = 12


def spinner():
    """A ring of dots that grow and brighten clockwise, the way that it turns."""
    def dot(index):
        share = (index + 1) / DOTS
        return circle(*polar(SPINNER / 2, SPINNER / 2, 52, 360 * share), 4 + 6 * share, fill=GOLD, opacity=share)

    return Picture(SPINNER, SPINNER, *map(dot, range(DOTS)))


def build(out):
    out.picture(f"{FOLDER}/bkgPixel.png", Picture(1, 1, rect(0, 0, 1, 1, fill=NIGHT)), density=1)
    out.picture(f"{FOLDER}/loading.png", spinner())
    out.picture(f"{FOLDER}/home_back_1.png", controls.round_button(96, "home"))
