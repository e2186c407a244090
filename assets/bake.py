#!/usr/bin/env python3
"""Bakes every picture and sound that the modules in pictures/ and sounds/ describe.

Results are kept in a cache named by content, which all build folders share, so only what changed is baked again.
"""

import argparse
import hashlib
import importlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from studio.picture import FONT

SOURCES = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kelmora" / "bake"
SPRITE_INDEX = "sprites.txt"
LEDGER = ".baked.json"


def collect(kind):
    """All that the function `kind()` yields in each module of the folder of the same name."""
    modules = (importlib.import_module(f"{kind}.{file.stem}") for file in sorted((SOURCES / kind).glob("*.py")))
    assets = [asset for module in modules for asset in getattr(module, kind)()]
    for path, count in Counter(asset.path for asset in assets).items():
        if count > 1 or path.split() != [path]:
            raise ValueError(f"the resource path '{path}' is used twice or has a space in it")
    return assets


def toolchain():
    """Whatever decides a result besides its source."""
    probes = (["rsvg-convert", "--version"], ["sox", "--version"], ["fc-match", FONT])
    versions = b"".join(subprocess.run(probe, stdout=subprocess.PIPE, check=True).stdout for probe in probes)
    return versions + (SOURCES / "studio" / "sound.py").read_bytes()


def install(asset, key, target):
    cached = CACHE / key
    if not cached.exists():
        # Another build may be baking the same thing, so a result appears in the cache whole or not at all.
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            fresh = Path(scratch) / key
            try:
                asset.bake(fresh)
            except subprocess.CalledProcessError as failure:
                raise ValueError(f"{failure.cmd[0]} could not bake '{asset.path}'") from failure
            fresh.replace(cached)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


def take_ledger(output):
    """The key of each file that the last run installed. It is removed so that a run cut short leaves none to trust."""
    try:
        return json.loads((output / LEDGER).read_text())
    except (OSError, ValueError):
        return {}
    finally:
        (output / LEDGER).unlink(missing_ok=True)


def bake(output):
    pictures = collect("pictures")
    assets = collect("sounds") + pictures
    tools = toolchain()
    keys = {asset.file: hashlib.sha256(tools + asset.source().encode()).hexdigest() for asset in assets}

    CACHE.mkdir(parents=True, exist_ok=True)
    installed = take_ledger(output)
    for gone in installed.keys() - keys.keys():
        (output / gone).unlink(missing_ok=True)
    stale = [asset for asset in assets
             if installed.get(asset.file) != keys[asset.file] or not (output / asset.file).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        list(workers.map(lambda asset: install(asset, keys[asset.file], output / asset.file), stale))

    (output / LEDGER).write_text(json.dumps(keys))
    (output / SPRITE_INDEX).write_text("".join(sorted(f"{picture.index_line()}\n" for picture in pictures)))
    print(f"{len(stale)} of {len(assets)} pictures and sounds updated")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that the game loads its assets from")
    try:
        bake(parser.parse_args().output)
    except (OSError, ValueError) as problem:
        sys.exit(f"bake.py: error: {problem}")


if __name__ == "__main__":
    main()
