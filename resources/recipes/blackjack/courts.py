"""Jacks, queens and kings. Each is drawn from the waist up, with the waist at the origin."""
from kit.palette import BLUE, GOLD, GREEN, INK, IVORY, PURPLE, RED, darker, lighter
from kit.svg import circle, ellipse, group, path, rect, stroke

from .suits import CLUBS, DIAMONDS, HEARTS, SPADES

SKIN = "#f6d7b4"
STEEL = "#cfd8e2"

# suit: (robe, lining, hair)
DRESS = {
    CLUBS: (GREEN, RED, "#6b3f1d"),
    DIAMONDS: ("#d9772a", BLUE, "#a8481f"),
    HEARTS: (RED, darker(BLUE, 0.2), "#e0a93c"),
    SPADES: (BLUE, PURPLE, "#3a3340"),
}


def figure(rank, suit):
    draw = {"J": _jack, "Q": _queen, "K": _king}[rank]
    return group(*draw(suit, *DRESS[suit]), stroke=INK, stroke_width=0.7, stroke_linejoin="round")


def _mirrored(*parts):
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def _robe(suit, robe, lining):
    return group(
        path("M-40 0C-40-17-27-25-9-28H9C27-25 40-17 40 0z", fill=robe),
        _mirrored(stroke("M27-21Q31-11 30 0", GOLD, 2.4), stroke("M33-15Q36-8 35 0", darker(robe, 0.45), 1),
                  path("M10-28L21-25L13 0H6z", fill=GOLD),
                  *(circle(15 - step * 1.5, -22 + step * 6, 1.2, fill=lining, stroke="none") for step in range(4))),
        path("M-10-28H10L6 0H-6z", fill=lining),
        group(suit.pip(0, -8, 9, fill=IVORY), stroke="none"))


def _face(lips=RED):
    return group(
        rect(-4.5, -33, 9, 9, 3, fill=darker(SKIN, 0.08)),
        path("M-10-50H10V-41C10-33 5-29 0-29C-5-29-10-33-10-41z", fill=SKIN),
        _mirrored(stroke("M2.2-45.4Q5-47 7.6-45.2", INK, 0.8),
                  ellipse(4.8, -42.6, 2.3, 1.3, fill="#fff", stroke_width=0.5),
                  circle(4.6, -42.6, 1, fill=INK, stroke="none"),
                  circle(6.2, -37.6, 2, fill=RED, opacity=0.18, stroke="none")),
        stroke("M-.4-42L-1.5-37.4H.9", darker(SKIN, 0.5), 0.7),
        path("M-2.8-34.4Q0-35.6 2.8-34.4Q0-31.8-2.8-34.4z", fill=lips, stroke="none"))


def _king(suit, robe, lining, hair):
    grey = lighter(hair, 0.55)
    return [
        _robe(suit, robe, lining),
        _mirrored(path("M0-19Q14-16 23-24L12-30H0z", fill="#fff"), stroke("M12-24v2M17-25v2", INK, 1.1)),
        _mirrored(path("M9-52Q17-44 14-36Q19-31 13-28Q8-28 8-34z", fill=grey)),
        _face(),
        path("M-10-40C-11-27-5-20 0-17C5-20 11-27 10-40Q8-32 0-32Q-8-32-10-40z", fill=grey),
        _mirrored(path("M0-36.8Q5-38 8-32.6Q3-33.6 0-35z", fill=grey, stroke_width=0.5),
                  stroke("M3.4-29Q4-25 2-22", darker(grey, 0.4), 0.5)),
        path("M-11-54Q0-70 11-54z", fill=lining),
        path("M-12-50L-16-64L-7-56L0-66L7-56L16-64L12-50z", fill=GOLD),
        rect(-12.5, -53, 25, 4.6, 1, fill=lighter(GOLD, 0.35)),
        *(circle(x, -50.7, 1.3, fill=robe, stroke="none") for x in (-7.5, 0, 7.5)),
        path("M28.6-22V-60L31.5-67L34.4-60V-22z", fill=STEEL), stroke("M31.5-60V-23", darker(STEEL, 0.35), 0.6),
        rect(30, -21, 3, 14, 1, fill=lining), rect(23, -24, 17, 3.4, 1.7, fill=GOLD),
        circle(31.5, -6, 2.4, fill=GOLD), rect(27.5, -18, 8, 8, 3, fill=SKIN),
    ]


def _queen(suit, robe, lining, hair):
    petals = (ellipse(0, -4.6, 3.2, 4, fill=lighter(RED, 0.25), transform=f"rotate({turn})")
              for turn in range(0, 360, 72))
    return [
        _mirrored(path("M0-57C13-57 15-47 15-40C15-33 21-30 19-22H0z", fill=hair)),
        _robe(suit, robe, lining),
        path("M-11-28Q0-10 11-28z", fill=SKIN),
        _mirrored(path("M10-40C10-33 11-28 16-19C22-23 19-31 15-38z", fill=hair)),
        _face(),
        *(circle(x, -21.5 - x * x / 14, 1.2, fill="#fff", stroke_width=0.4) for x in (-7, -4.7, -2.4, 0, 2.4, 4.7, 7)),
        _mirrored(path("M0-52Q4-46 11-44Q13-54 0-56z", fill=hair), circle(10.4, -36, 1.3, fill=GOLD, stroke_width=0.4)),
        path("M-10-52L-13-61Q-8-56-6-62Q-3-57 0-64Q3-57 6-62Q8-56 13-61L10-52Q0-55-10-52z", fill=GOLD),
        *(circle(x, y, 1.4, fill="#fff", stroke_width=0.5)
          for x, y in ((-13, -62), (-6, -63), (0, -65), (6, -63), (13, -62))),
        stroke("M30-10Q34-26 32-42", darker(GREEN, 0.2), 1.5), path("M32.6-27Q40-28 41-36Q33-35 32.6-27z", fill=GREEN),
        group(*petals, circle(0, 0, 2.4, fill=GOLD), transform="translate(32 -47)", stroke_width=0.5),
        rect(27, -18, 7.5, 7.5, 3, fill=SKIN),
    ]


def _jack(suit, robe, lining, hair):
    return [
        _robe(suit, lining, robe),
        _mirrored(path("M8-52Q15-47 14-38Q17-32 12-31Q8-31 8-36z", fill=hair),
                  path("M0-25L7-30L15-26L7-19z", fill="#fff")),
        _face(lips=darker(SKIN, 0.35)),
        path("M-10-50H10V-46Q4-49 0-47.6Q-5-49-10-46z", fill=hair),
        path("M5-56C8-66 17-69 24-64C19-63 16-57 8-53z", fill="#fff"),
        path("M-12-51C-22-55-14-64 0-63C11-62 16-56 12-51z", fill=robe),
        rect(-12, -53, 24, 4, 2, fill=GOLD), circle(7, -55, 2, fill=lining),
        rect(31, -56, 2.4, 56, fill=darker(GOLD, 0.45)),
        path("M32.2-68L35-57H29.4z", fill=STEEL), path("M33.4-53Q38-53 41-57Q45-48 41-39Q38-44 33.4-44z", fill=STEEL),
        path("M31-52L25-49L31-46z", fill=STEEL), rect(28.2, -20, 8, 8, 3, fill=SKIN),
    ]
