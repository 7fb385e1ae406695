"""The folder that a recipe fills. A file is made again only when what it is made from has changed."""
import hashlib
import json
import plistlib
import posixpath
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path, PurePosixPath

from . import SOURCES, sheet, svg

PIXELS_A_METRE = 72 / 0.0254  # at one pixel a point
PNG_HEADER_END = 33


class Output:
    """Every name is a path below the resource folder."""

    def __init__(self, folder, made_before):
        self.made = {}
        self.sources = set()
        self._folder = folder
        self._made_before = made_before

    def texts(self, language, *groups):
        """The merged tables texts/<group>/<language>.json; each must have exactly the keys of English."""
        merged = {}
        for group in groups:
            table = self._table(group, language)
            if odd := table.keys() ^ self._table(group, "en").keys():
                raise ValueError(f"texts/{group}/{language}.json and en.json differ in {sorted(odd)}")
            merged |= table
        return merged

    def file(self, name, content):
        data = content.encode() if isinstance(content, str) else content
        self._make(name, data, lambda: data)

    def copy(self, name, source):
        self.sources.add(Path(source))
        self.file(name, Path(source).read_bytes())

    def json(self, name, value):
        self.file(name, json.dumps(value, indent=1, ensure_ascii=False) + "\n")

    def picture(self, name, picture, density=2):
        """A PNG of its own, with `density` pixels a point."""
        self._png(name, svg.document(picture, density), density)

    def sheet(self, name, frames, density=2, texture=None, also=()):
        """The property list `name` and its PNG, from a map of frame names to pictures.

        The lists named in `also` point at the same PNG, so that games with the same frames share one texture.
        """
        png = PurePosixPath(name).with_name(texture) if texture else PurePosixPath(name).with_suffix(".png")
        page, boxes = sheet.pack(frames, density)
        self._png(str(png), svg.document(page, 1), density)
        for listing in (name, *also):
            texture = posixpath.relpath(png, posixpath.dirname(listing) or ".")
            self.file(listing, plistlib.dumps({"texture": texture, "frames": boxes}))

    def sound(self, name, *layers, effects=""):
        """An MP3 mixed from layers, each a sox effect chain that starts with `synth`."""
        self._make(name, repr((layers, effects)).encode(), lambda: _mix(layers, effects))

    def _table(self, group, language):
        path = SOURCES / "texts" / group / f"{language}.json"
        self.sources.add(path)
        return json.loads(path.read_text(encoding="utf-8"))

    def _png(self, name, document, density):
        self._make(name, f"{density} {document}".encode(), lambda: _with_density(_render(document), density))

    def _make(self, name, source, produce):
        path = self._folder / name
        self.made[name] = hashlib.sha1(source).hexdigest()
        if self._made_before.get(name) != self.made[name] or not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(produce())


def _render(document):
    return subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout


def _with_density(png, density):
    pixels = round(PIXELS_A_METRE * density)
    fields = struct.pack(">IIB", pixels, pixels, 1)
    chunk = struct.pack(">I", len(fields)) + b"pHYs" + fields + struct.pack(">I", zlib.crc32(b"pHYs" + fields))
    return png[:PNG_HEADER_END] + chunk + png[PNG_HEADER_END:]


def _mix(layers, effects):
    with tempfile.TemporaryDirectory() as scratch:
        def sox(*words):
            subprocess.run(["sox", "-R", "-V1", *words], cwd=scratch, check=True)

        tracks = [f"{index}.wav" for index in range(len(layers))]
        for track, layer in zip(tracks, layers):
            sox("-r", "44100", "-c", "1", "-n", track, *layer.split())
        sox(*(["-m"] if len(tracks) > 1 else []), *tracks, "-C", "96", "mix.mp3", *effects.split())
        return Path(scratch, "mix.mp3").read_bytes()
