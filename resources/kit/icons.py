"""Signs for buttons, drawn in a box of 48 by 48."""
from .palette import IVORY
from .svg import Picture, path, stroke

_SPEAKER = "M6 19h8l11-9v28l-11-9H6z"

# name: (lines, solid shapes)
_ICONS = {
    "arrow_down": ("M11 18l13 13 13-13", ""),
    "check": ("M10 25l10 10 18-21", ""),
    "clock": ("M24 5a19 19 0 1 0 .1 0M24 13v12l8 5", ""),
    "cross": ("M13 13l22 22M35 13L13 35", ""),
    "double": ("M6 21l12 14M18 21L6 35M26 19a7 7 0 1 1 12.5 4.5L26 35h15", ""),
    "hand": ("M16 26V12M22 24V8M28 24V9M34 28V14M8 26l7 10", "M13.8 24h22.4v8a11.2 11.2 0 0 1-22.4 1z"),
    "help": ("M16 17a8 8 0 1 1 12 7c-3 2-4 3-4 6M24 38.5v.1", ""),
    "home": ("M6 24L24 8l18 16", "M11 25l13-11.5L37 25v16h-9V30h-8v11h-9z"),
    "mute": ("M32 19l10 10M42 19L32 29", _SPEAKER),
    "play": ("", "M15 9l25 15-25 15z"),
    "plus": ("M24 10v28M10 24h28", ""),
    "repeat": ("M10 21a14.5 14.5 0 0 1 25-7M38 27a14.5 14.5 0 0 1-25 7", "M41 8v13H28zM7 40V27h13z"),
    "sound": ("M31 18a9 9 0 0 1 0 12M36.5 12a17 17 0 0 1 0 24", _SPEAKER),
    "split": ("M20 24H12M28 24h8M24 9v30", "M3 24l11-9v18zM45 24l-11-9v18z"),
    "undo": ("M16 18h13a10 10 0 0 1 0 20H16", "M5 18l13-10v20z"),
}


def icon(name, colour=IVORY):
    lines, solids = _ICONS[name]
    return Picture(48, 48, stroke(lines, colour, 4.5), path(solids, fill=colour))
