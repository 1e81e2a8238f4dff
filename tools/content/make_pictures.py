#!/usr/bin/python3
"""Regenerates every picture of the game into assets/textures/ (and assets/icon.png, assets/icons/).

Run with Debian's /usr/bin/python3 (python3-cairo, python3-numpy, fonts-cabinsketch,
fonts-humor-sans: see install-deps). Output is deterministic for a given machine setup.
    make_pictures.py                 write into the repository
    make_pictures.py --compare DIR   write into DIR/textures and compare pixels with the repository's
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

import pic_bebo  # noqa: E402
import pic_cues  # noqa: E402
import pic_enemies  # noqa: E402
import pic_hero  # noqa: E402
import pic_hints  # noqa: E402
import pic_icons  # noqa: E402
import pic_screens  # noqa: E402
import pic_ui  # noqa: E402
from crayon import load_png  # noqa: E402
from sheet_kit import TEXTURES, set_output_dir  # noqa: E402

GENERATORS = [pic_hero, pic_enemies, pic_bebo, pic_ui, pic_cues, pic_icons, pic_hints, pic_screens]


def generate():
    made = []
    for module in GENERATORS:
        made += module.make_all()
        print(f"{module.__name__}: done", flush=True)
    return made


def compare(other_root, names):
    """Count pictures whose decoded pixels differ from the committed ones."""
    differing = 0
    for name in names:
        mine_path = os.path.normpath(os.path.join(TEXTURES, name))
        theirs_path = os.path.normpath(os.path.join(other_root, name))
        if not name.endswith(".png"):  # vector drawings: cairo writes them byte for byte alike
            with open(mine_path, "rb") as mine, open(theirs_path, "rb") as theirs:
                same = mine.read() == theirs.read()
        else:
            mine, theirs = load_png(mine_path), load_png(theirs_path)
            same = mine.shape == theirs.shape and np.array_equal(mine, theirs)
        if not same:
            differing += 1
            print(f"differs: {name}")
    return differing


def main(argv):
    if len(argv) == 3 and argv[1] == "--compare":
        textures = os.path.join(argv[2], "textures")
        set_output_dir(textures)
        names = generate()
        return 1 if compare(textures, names) else 0
    if len(argv) != 1:
        print(__doc__)
        return 2
    names = generate()
    print(f"{len(names)} pictures written under {TEXTURES}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
