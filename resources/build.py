"""Builds the resource folder: python3 build.py OUTPUT_FOLDER.

Every module or package in recipes/ with a build(out) function is a recipe. It runs again only when a
file that it read has changed or one that it made is gone. What no recipe makes any more is deleted.
"""
import fcntl
import hashlib
import importlib
import json
import multiprocessing
import pkgutil
import sys
from pathlib import Path

from kit import SOURCES
from kit.output import Output

VERBATIM = SOURCES / "files"


def digest(path):
    return hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else None


def is_fresh(record, folder):
    return (record is not None
            and all(digest(SOURCES / name) == known for name, known in record["read"].items())
            and all((folder / name).exists() for name in record["made"]))


def run_recipe(name, folder, made_before):
    """Runs in a process of its own, so that the modules loaded are the ones this recipe needs."""
    out = Output(folder, made_before)
    recipe = importlib.import_module(f"recipes.{name}")
    if hasattr(recipe, "build"):
        recipe.build(out)
    modules = (Path(module.__file__) for module in sys.modules.values() if getattr(module, "__file__", None))
    read = {path for path in (*modules, *out.sources) if path.is_relative_to(SOURCES)}
    return {"read": {str(path.relative_to(SOURCES)): digest(path) for path in read}, "made": out.made}


def run_recipes(folder, records):
    names = [module.name for module in pkgutil.iter_modules([str(SOURCES / "recipes")])]
    stale = [name for name in names if not is_fresh(records.get(name), folder)]
    jobs = [(name, folder, records.get(name, {}).get("made", {})) for name in stale]
    if jobs:
        with multiprocessing.Pool(maxtasksperchild=1) as pool:
            records = records | dict(zip(stale, pool.starmap(run_recipe, jobs, chunksize=1)))
    return {name: records[name] for name in names}


def copy_verbatim(folder, made_before):
    out = Output(folder, made_before)
    for path in VERBATIM.rglob("*"):
        if path.is_file():
            out.copy(str(path.relative_to(VERBATIM)), path)
    return {"made": out.made}


def made_by(records):
    return {name for record in records.values() for name in record["made"]}


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder.with_suffix(".ledger"), "a+") as ledger:
        fcntl.flock(ledger, fcntl.LOCK_EX)
        ledger.seek(0)
        before = json.loads(ledger.read() or "{}")
        after = run_recipes(folder, before)
        after["files/"] = copy_verbatim(folder, before.get("files/", {}).get("made", {}))
        for name in made_by(before) - made_by(after):
            (folder / name).unlink(missing_ok=True)
        ledger.truncate(0)
        json.dump(after, ledger)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
