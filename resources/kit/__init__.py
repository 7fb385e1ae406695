"""What every recipe draws with: SVG, the palette, buttons, icons, chips, and the output folder."""
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent

LANGUAGES = "en de cs el es fr hr hu it nl pl pt ro ru sk sl sv tr bg da".split()
