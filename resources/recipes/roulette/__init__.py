"""Both roulettes: their scenes, sheets, sounds and texts."""
from kit import LANGUAGES
from kit.svg import Picture

from . import controls, scene, sounds, table, wheel
from .grid import Grid
from .variants import EUROPEAN, SMALL


def build(out):
    out.sheet(controls.SHEET, controls.frames())
    for variant in (SMALL, EUROPEAN):
        spots = Grid(variant)
        out.json(f"{variant.folder}/UI/MainScene.csb", scene.main_scene(variant, spots))
        out.sheet(f"{variant.folder}/UI/Table.plist", _frames(variant, spots))
        sounds.build(out, f"{variant.folder}/Sounds")
        for language in LANGUAGES:
            texts = out.texts(language, "roulette")
            out.json(f"{variant.folder}/Localization/{language}.json", texts)
            out.picture(f"{variant.folder}/UI/Background/{language}/bg_table.png", table.words(spots, texts))


def _frames(variant, spots):
    zero, one = spots.boxes[:2]
    frames = {"cloth": table.cloth(variant, spots), "pockets": wheel.pockets(variant)}
    frames |= {f"glow_{spot.family}": table.glow(spot) for spot in spots.boxes}
    # The game marks only the numbers up to 12. The European table marks none: its panel tells the number.
    for name, spot in (("win_zero", zero), ("win_1-12", one)):
        frames[name] = Picture(2, 2) if variant.european else table.winning_frame(spot, variant.table_scale)
    return {variant.frame(name): picture for name, picture in frames.items()}
