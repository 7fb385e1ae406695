"""The condensed faces, which cover all twenty languages."""
INSTALLED = "/usr/share/fonts/truetype/roboto/unhinted"


def build(out):
    for weight in ("Light", "Regular", "Bold"):
        name = f"RobotoCondensed-{weight}.ttf"
        out.copy(f"RudoruDivor/fonts/{name}", f"{INSTALLED}/{name}")
    out.copy("fonts/default.ttf", f"{INSTALLED}/RobotoCondensed-Regular.ttf")
