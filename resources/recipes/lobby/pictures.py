"""The bar's pictures: an icon for each game, the tables' logos, and the bar itself."""
from kit.icons import icon
from kit.palette import (BLUE, FELT_BLUE, FELT_GREEN, GOLD, GREEN, INK, IVORY, NIGHT, PANEL, PURPLE, RED, SLATE, WOOD,
                         brass, darker, lighter)
from kit.svg import Picture, blur, circle, group, linear, path, polar, radial, rect, sector, shadow, stroke, text

TILE = 68
MIDDLE = TILE / 2
BUTTON_ROW, INFO_ROW = 72, 34
BAR_HEIGHT = BUTTON_ROW + INFO_ROW

SPADE = "M0-7C3-3 7-1 7 2.5a3.4 3.4 0 0 1-6 2L2.5 8h-5L-1 4.5a3.4 3.4 0 0 1-6-2C-7-1-3-3 0-7z"
HEART = "M0 7C-3 3-7 1-7-3a3.7 3.7 0 0 1 7-1.5A3.7 3.7 0 0 1 7-3C7 1 3 3 0 7z"


def wheel(pockets, y=MIDDLE, radius=24):
    step = 360 / pockets
    colours = [GREEN] + [RED if index % 2 else INK for index in range(1, pockets)]
    return group(
        circle(MIDDLE, y, radius, fill=WOOD, stroke=brass(), stroke_width=1.5),
        *(sector(MIDDLE, y, radius * 0.5, radius * 0.86, (index - 0.5) * step, (index + 0.5) * step, fill=colour,
                 stroke=GOLD, stroke_width=0.4) for index, colour in enumerate(colours)),
        circle(MIDDLE, y, radius * 0.5, fill=radial(lighter(WOOD, 0.3), WOOD)),
        circle(*polar(MIDDLE, y, radius * 0.68, 2 * step), 2.4, fill="#fff"),
        filter=shadow(1, 1))


def turret(y=MIDDLE):
    arms = f"M{MIDDLE - 6} {y - 6}l12 12M{MIDDLE + 6} {y - 6}l-12 12"
    return stroke(arms, GOLD, 2) + circle(MIDDLE, y, 3, fill=lighter(GOLD, 0.5))


def card(rank, suit, colour):
    return Picture(26, 38, rect(0, 0, 26, 38, 3, fill=IVORY, filter=shadow(1, 1)), text(rank, 8, 9, 15, fill=colour),
                   path(suit, fill=colour, transform="translate(13 26)"))


def fan(first, second):
    return first.at(25, 34, angle=-13) + second.at(43, 35, angle=12)


def reels():
    paper = linear(darker(IVORY, 0.35), "#fff", darker(IVORY, 0.35))
    return rect(9, 18, 50, 32, 4, fill=brass(), filter=shadow(1, 1)) + "".join(
        rect(x - 7, 21, 14, 26, 2, fill=paper) + text("7", x, 34, 23, fill=RED) for x in (18.5, 34, 49.5))


def live_badge():
    return rect(15, 44, 38, 15, 4, fill=RED, stroke=IVORY, stroke_width=1) + text("LIVE", 34, 51.5, 13, fill="#fff")


# button node: (tile colour, emblem)
GAMES = {
    "btn_slider_euro_roulette": (FELT_GREEN, wheel(19) + turret()),
    "btn_slider_perfect_blackjack": (FELT_BLUE, fan(card("8", HEART, RED), card("8", HEART, RED))),
    "btn_slider_quava_madness_deluxe": (PURPLE, reels()),
    "btn_slider_blackjack": (FELT_GREEN, fan(card("A", SPADE, INK), card("J", SPADE, INK))),
    "btn_slider_roulette": (BLUE, wheel(13) + text("12", MIDDLE, MIDDLE, 17, fill=IVORY)),
    "btn_slider_live_roulette": (darker(RED, 0.45), wheel(19, 30, 21) + turret(30) + live_badge()),
}

# frame: (small line, large line)
LOGOS = {
    "logo_sliderMiniRoulette": ("MINI", "ROULETTE"),
    "logo_sliderEuroRoulette": ("EUROPEAN", "ROULETTE"),
    "logo_sliderBlackjack": ("CLASSIC", "BLACKJACK"),
    "logo_sliderPerfectBlackjackPro": ("PERFECT", "BLACKJACK"),
}


def tile(colour, emblem, selected):
    def plate(**attributes):
        return rect(4, 4, TILE - 8, TILE - 8, 12, **attributes)

    face = plate(fill=radial(lighter(colour, 0.15), darker(colour, 0.4), radius=0.7)) + emblem
    if selected:
        return Picture(TILE, TILE, plate(fill=GOLD, filter=blur(1.6)), face,
                       plate(fill="none", stroke=brass(), stroke_width=3))
    return Picture(TILE, TILE, face, plate(fill=NIGHT, fill_opacity=0.28, stroke=lighter(SLATE, 0.12), stroke_width=1.5))


def logo(small, large):
    return Picture(132, 56, text(small, 67.5, 15, 14, fill=IVORY, letter_spacing=3),
                   text(large, 66, 37, 26, fill=brass(), filter=shadow(1, 0.8)))


def ring(sign):
    """A button without a face: the code disables one by tinting it black, which must leave its sign to be seen."""
    return Picture(60, 60, circle(30, 30, 25, fill="#fff", fill_opacity=0.08, stroke=brass(), stroke_width=2),
                   icon(sign).at(30, 30, scale=0.68))


def bar():
    """The same along its length and past both ends, so that it stretches to any screen."""
    def band(y, height, fill):
        return rect(-2, y, 12, height, fill=fill)

    return Picture(8, BAR_HEIGHT, band(-2, BUTTON_ROW + 2, linear(lighter(PANEL, 0.16), lighter(PANEL, 0.05))),
                   band(BUTTON_ROW, INFO_ROW, linear(darker(NIGHT, 0.4), NIGHT)),
                   band(BAR_HEIGHT - 2, 4, linear(GOLD, darker(GOLD, 0.5))))


def frames():
    made = {
        "bar": bar(),
        "separator": Picture(2, 60, rect(0.5, 0, 1, 60, fill=linear((0, GOLD, 0), (0.5, GOLD, 0.7), (1, GOLD, 0)))),
        "hint": Picture(38, BUTTON_ROW, icon("arrow_down", GOLD).at(19, BUTTON_ROW / 2, scale=0.85)),
        "help": ring("help"),
        "sound_on": ring("sound"),
        "sound_off": ring("mute"),
    }
    for name, (colour, emblem) in GAMES.items():
        made |= {name: tile(colour, emblem, False), f"{name}_selected": tile(colour, emblem, True)}
    made |= {name: logo(*lines) for name, lines in LOGOS.items()}
    return {f"Resources/{name}.png": picture for name, picture in made.items()}
