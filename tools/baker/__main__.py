"""Command line of the asset baker."""

import argparse
import importlib
import os
import sys
from pathlib import Path

from .jobs import BakeError, bake

KINDS = ("sounds", "skeletons", "pictures", "particles", "translations")  # slowest first


def main():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's assets.")
    parser.add_argument("--sources", type=Path, default=root / "assets")
    parser.add_argument("--out", type=Path, default=root / "build" / "assets")
    parser.add_argument("--cache", type=Path, default=os.environ.get("PEBBLECOVE_BAKE_CACHE"),
                        help="a cache that several checkouts share (default: one beside --out)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    try:
        jobs = []
        for kind in KINDS:
            jobs += importlib.import_module(f".{kind}", __package__).plan(options.sources.resolve())
        bake(jobs, options.out.resolve(), options.cache, options.jobs)
    except BakeError as error:
        sys.exit(f"bake: {error}")


main()
