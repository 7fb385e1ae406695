"""The custom dialog: its sheet, its layout, and the texts of every dialog."""
from kit import LANGUAGES, controls
from kit.palette import GOLD, IVORY, SLATE

FOLDER = "RudoruDivor/System"
BOLD = "RudoruDivor/fonts/RobotoCondensed-Bold.ttf"

WIDTH, HEIGHT = 584, 410
MIDDLE = WIDTH / 2
INNER = WIDTH - 56
BUTTON_HEIGHT = 84
FIRST_ROW, SECOND_ROW = 66, 150
TEXT_BOTTOM = 120

# Keys that bring no text of their own: they stand for one that the caller gives.
STYLES = ["HEADER_VIEW", "MESSAGE_VIEW", "CENTER_VIEW", "REGULATION_BTN", "LINK_BTN"]
FACES = {"gold": GOLD, "slate": SLATE}


def frames():
    buttons = {f"dialog_{name}.png": controls.button(64, BUTTON_HEIGHT, colour) for name, colour in FACES.items()}
    return buttons | {"dialog_panel.png": controls.panel(72, 200, radius=22, opacity=1)}


def text(name, bottom, top, size, **style):
    return {"type": "Text", "name": name, "position": [MIDDLE, (bottom + top) / 2], "size": [INNER, top - bottom],
            "fontSize": size, "textColor": IVORY, "wrap": True} | style


def button(name, x, y, width, face):
    caption = {"type": "Text", "name": "Text", "position": [width / 2, BUTTON_HEIGHT / 2],
               "size": [width - 36, BUTTON_HEIGHT - 20], "fontSize": 32, "wrap": True,
               "textColor": controls.caption_colour(FACES[face])}
    return {"type": "Button", "name": name, "position": [x, y], "size": [width, BUTTON_HEIGHT], "slice": 20,
            "image": f"dialog_{face}.png", "children": [caption]}


def link():
    caption = {"type": "Text", "name": "Text", "position": [INNER / 2, 32], "size": [INNER, 34], "fontSize": 26,
               "textColor": GOLD}
    return {"type": "Button", "name": "btn_link", "position": [MIDDLE, SECOND_ROW - 8], "size": [INNER, 64],
            "children": [caption]}


def custom_dialog():
    half = INNER / 2 - 4
    popup = {"type": "Layout", "name": "pnlContainer", "position": ["50%", "50%"], "anchor": [0.5, 0.5],
             "size": [WIDTH, HEIGHT], "image": "dialog_panel.png", "slice": 30, "children": [
                 text("txtHeader", HEIGHT - 84, HEIGHT - 28, 36, font=BOLD, textColor=GOLD),
                 text("txtMessage", TEXT_BOTTOM, HEIGHT - 88, 30),
                 text("txtCenter", TEXT_BOTTOM, HEIGHT - 32, 30),
                 button("btn_left", MIDDLE - half / 2 - 4, FIRST_ROW, half, "slate"),
                 button("btn_right", MIDDLE + half / 2 + 4, FIRST_ROW, half, "gold"),
                 button("btn_center", MIDDLE, FIRST_ROW, 300, "gold"),
                 button("btn_top", MIDDLE, SECOND_ROW, INNER, "slate"),
                 button("btn_bottom", MIDDLE, FIRST_ROW, INNER, "slate"),
                 link()]}
    shade = {"type": "Layout", "name": "pnlContainer", "size": [640, 976], "background": "#000000a8",
             "children": [popup]}
    return {"sheets": [f"{FOLDER}/Res/DialogsResMap.plist"], "size": [640, 976], "children": [shade]}


def build(out):
    out.sheet(f"{FOLDER}/Res/DialogsResMap.plist", frames())
    out.json(f"{FOLDER}/UI/UIFactory/CustomDialog.csb", custom_dialog())
    for language in LANGUAGES:
        texts = dict.fromkeys(STYLES, "") | out.texts(language, "dialogs_errors")
        out.json(f"{FOLDER}/Localization/Common/{language}/texts.json", {"CustomDialog": texts})
