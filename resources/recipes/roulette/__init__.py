"""Both roulettes: their scenes, sheets, sounds and texts."""
from kit import LANGUAGES
from kit.captions import shared_size
from kit.svg import Picture

from . import controls, scene, sounds, table, wheel
from .grid import Grid
from .nodes import caption_room
from .variants import EUROPEAN, SMALL

# The buttons on either side of the total win share a caption size, which is at most the game's own.
RESULT_BUTTONS, RESULT_CAPTION = ("SL_RLT_DOUBLE_REBET", "SL_RLT_REBET"), 34


def build(out):
    out.sheet(controls.SHEET, controls.frames())
    for variant in (SMALL, EUROPEAN):
        spots = Grid(variant)
        out.json(f"{variant.folder}/UI/MainScene.csb", scene.main_scene(variant, spots))
        out.sheet(f"{variant.folder}/UI/Table.plist", _frames(variant, spots))
        sounds.build(out, f"{variant.folder}/Sounds")
        for language in LANGUAGES:
            texts = out.texts(language, "roulette")
            out.json(f"{variant.folder}/Localization/{language}.json", _localization(texts))
            out.picture(f"{variant.folder}/UI/Background/{language}/bg_table.png", table.words(spots, texts))


def _localization(texts):
    size = shared_size([texts[key] for key in RESULT_BUTTONS], caption_room(scene.RESULT_BUTTON), RESULT_CAPTION)
    return texts | {key: [texts[key], size] for key in RESULT_BUTTONS}


def _frames(variant, spots):
    zero, one = spots.boxes[:2]
    frames = {"cloth": table.cloth(variant, spots), "pockets": wheel.pockets(variant)}
    frames |= {f"glow_{spot.family}": table.glow(spot) for spot in spots.boxes}
    # The game marks only the numbers up to 12. The European table marks none: its panel tells the number.
    for name, spot in (("win_zero", zero), ("win_1-12", one)):
        frames[name] = Picture(2, 2) if variant.european else table.winning_frame(spot, variant.table_scale)
    return {variant.frame(name): picture for name, picture in frames.items()}
