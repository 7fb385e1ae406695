"""Blackjack and perfect blackjack. Each has its own table and scenes; cards and controls are one texture for both."""
from kit import LANGUAGES, room
from kit.captions import shared_size
from kit.palette import FELT_BLUE, FELT_GREEN, darker
from kit.svg import Picture

from . import animations, cards, controls, scenes, sounds, table

PLAIN, PERFECT = "RudoruDivor/Bj", "RudoruDivor/PerfectBlackjack"

# A screen 1080 wide shows 1.69 pixels a point. With these the two games take less than 28 MB of textures.
DENSITY, FELT_DENSITY = 1.5, 1

# Where there is room for more than the game's own size.
FONT_SIZES = ({f"SL_BJ_{key}": 40 for key in ("WIN", "LOST_0", "LOST_1", "PUSH", "BLACKJACK", "CHARLIE")}
              | {f"SL_BJ_{key}_SPLIT": 32 for key in ("WIN", "LOST", "PUSH")}
              | {f"SL_BJ_{key}": 24 for key in ("MIN", "MAX")})

# The buttons that stand side by side on the band, with the size of each and the largest size of their captions.
BUTTON_ROWS = ((("HIT", "STAND", "DOUBLE", "SPLIT"), scenes.DECISION, 34),
               (("DOUBLE_REBET", "REBET"), scenes.ANSWER, 35),
               (("INSURANCE_YES", "INSURANCE_NO"), scenes.ANSWER, 34))


def build(out):
    def shared_sheet(name, frames, **options):
        out.sheet(f"{PLAIN}/{name}", frames, DENSITY, also=[f"{PERFECT}/{name}"], **options)

    shared_sheet("UI/BlackJackSpriteSheet.plist", controls.frames())
    shared_sheet("Cards/cards.plist", cards.faces() | {"card_bg.png": cards.stock()})
    shared_sheet("Animation/card_anim.plist", {"card_back.png": cards.back(), "card_place.png": Picture(4, 4)},
                 texture="card_atlas.png")
    _game(out, PLAIN, FELT_GREEN, has_pairs=False)
    _game(out, PERFECT, FELT_BLUE, has_pairs=True)


def _game(out, folder, colour, has_pairs):
    out.picture(f"{folder}/UI/Background/bg_blackjack_table.png", table.background(colour, has_pairs), FELT_DENSITY)
    out.picture(f"{folder}/UI/assets/hand_value_normal.png", controls.plate(76, 54))
    out.picture(f"{folder}/UI/assets/chips_label.png", controls.plate(96, 60))
    out.json(f"{folder}/UI/Floor.csb", room.floor("floor", [0, 0], darker(colour, 0.45)))
    for name, scene in scenes.scenes(has_pairs).items():
        out.json(f"{folder}/UI/{name}.csb", scene)
    for armature in animations.armatures():
        out.json(f"{folder}/Animation/{armature['name']}.ExportJson", armature)
    for language in LANGUAGES:
        texts = out.texts(language, "blackjack")
        sizes = FONT_SIZES | _row_sizes(texts)
        out.json(f"{folder}/Localization/{language}.json",
                 {key: [text, sizes[key]] if key in sizes else text for key, text in texts.items()})
        out.picture(f"{folder}/Localization/{language}/bg_table.png",
                    table.rules(out.texts(language, "blackjack_print")), DENSITY)
    sounds.build(out, f"{folder}/Sounds")


def _row_sizes(texts):
    sizes = {}
    for keys, button, largest in BUTTON_ROWS:
        names = [f"SL_BJ_{key}" for key in keys]
        size = shared_size([texts[name] for name in names], scenes.caption_room(button), largest)
        sizes |= dict.fromkeys(names, size)
    return sizes
