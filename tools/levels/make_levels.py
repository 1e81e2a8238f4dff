#!/usr/bin/env python3
"""Builds assets/levels/*.qmtl from the level sources in tools/levels/maps/.

    python3 tools/levels/make_levels.py           write every level file
    python3 tools/levels/make_levels.py --check   fail unless the committed files match
    python3 tools/levels/make_levels.py --ascii NAME   print a source's cells for a quick look
Plain python3, standard library only.
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import level_source  # noqa: E402
import qmtl  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
MAPS = ROOT / "tools" / "levels" / "maps"
LEVELS = ROOT / "assets" / "levels"


def load(path):
    return level_source.parse(path.read_text(), origin=str(path.relative_to(ROOT)))


def built_files():
    """(target path, text) for every source, in name order."""
    out = []
    for path in sorted(MAPS.glob("*.txt")):
        level = load(path)
        out.append((LEVELS / level.file, qmtl.render(level, level_source.tiles(level))))
    return out


def write_all():
    LEVELS.mkdir(parents=True, exist_ok=True)
    for target, text in built_files():
        target.write_text(text)
        print(f"wrote {target.relative_to(ROOT)}")
    return 0


def check_all():
    stale = [target for target, text in built_files()
             if not target.exists() or target.read_text() != text]
    for target in stale:
        print(f"out of date: {target.relative_to(ROOT)} (run tools/levels/make_levels.py)")
    return 1 if stale else 0


def print_ascii(name):
    level = load(MAPS / f"{name}.txt")
    for r, row in enumerate(level.cells):
        print(f"{r:3d} {''.join(row)}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--ascii", metavar="NAME", help="print one source's cells")
    args = parser.parse_args()
    try:
        if args.ascii:
            return print_ascii(args.ascii)
        return check_all() if args.check else write_all()
    except level_source.SourceError as err:
        print(err, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
