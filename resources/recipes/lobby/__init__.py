"""The lobby bar: its sheet, its layout and its texts."""
from kit import LANGUAGES

from . import layout, pictures

FOLDER = "RudoruDivor/SliderLobby"

FONT_SIZES = {"SL_TOTAL_BET": 20, "SL_ID": 15, "SL_FUN_BALANCE": 17, "SL_USER": 15, "SL_BANKROLL": 20,
              "SL_TRANSACTION": 13, "SL_AAMS": 13, "SL_RESPONSIBLE_GAMING": 16}


def build(out):
    out.sheet(f"{FOLDER}/UI/SpriteSheet.plist", pictures.frames())
    out.json(f"{FOLDER}/UI/NavigationNode.csb", layout.navigation_node())
    for language in LANGUAGES:
        texts = {key: [text, FONT_SIZES[key]] for key, text in out.texts(language, "lobby").items()}
        out.json(f"{FOLDER}/Localization/{language}.json", texts)
