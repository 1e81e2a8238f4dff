#!/usr/bin/python3
"""Checks that every picture the game loads exists (lower-case name) and is large enough
for the frames and regions the game cuts from it. Exit status 1 lists the faults."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from crayon import load_png  # noqa: E402
from sheet_kit import TEXTURES  # noqa: E402

# file, minimum width, minimum height (from the frames, rows and uv regions the game uses)
NEEDS = [
    ("grey_sprite_sheet.png", 8 * 48, 3 * 96),
    ("grey_die_sheet.png", 4 * 110, 3 * 96),
    ("plane_sprite_sheet.png", 8 * 100, 2 * 60),
    ("chalk_sprite_sheet.png", 100, 100),
    ("tape_spider_sprite_sheet.png", 4 * 80, 2 * 700),
    ("pen_sprite_sheet.png", 12 * 48, 1056 + 96),
    ("collectible_sprite_sheet.png", 5 * 72, 360 + 72),
    ("breakable_blocks.png", 32, 32),
    ("fading_block.png", 6 * 32, 32),
    ("particle01.png", 1, 1),
    ("particle02.png", 1, 1),
    ("newer_cursor.png", 2, 1),
    ("button01.png", 150, 150),
    ("button03.png", 50, 150),
    ("hud.png", 1024, 1024),
    ("power_cues.png", 128, 64),
    ("crayongauge.png", 1, 1),
    ("sample butt.png", 256, 256),
    ("main_menu.png", 800, 600),
    ("prompt_screen.png", 800, 600),
    ("blue_back.png", 800, 600),
    ("transparent_purple.png", 800, 600),
    ("loading.png", 800, 600),
    ("pauselayer.png", 800, 600),
    ("zn2.png", 910, 749),
    ("vklogo.png", 800, 256),
    ("wipe.png", 1024, 1024),
] + [(f"hint_{name}.png", 1, 1) for name in (
    "movement", "jump", "draw", "highjump", "up", "down", "left", "right", "up_left", "up_right",
    "down_left", "down_right")]


def faults():
    found = []
    for name, min_w, min_h in NEEDS:
        path = os.path.join(TEXTURES, name)
        if not os.path.isfile(path):
            found.append(f"missing: {name}")
            continue
        pixels = load_png(path)
        h, w = pixels.shape[:2]
        if w < min_w or h < min_h:
            found.append(f"too small: {name} is {w}x{h}, needs {min_w}x{min_h}")
        keyed = (pixels[..., 0] == 255) & (pixels[..., 1] == 0) & (pixels[..., 2] == 255) & (pixels[..., 3] > 0)
        if keyed.any():  # the game would punch these out as the magenta colour key
            found.append(f"magenta key colour inside: {name} ({int(keyed.sum())} pixels)")
    icon = os.path.join(TEXTURES, "..", "icon.png")
    if not os.path.isfile(icon):
        found.append("missing: ../icon.png")
    return found


if __name__ == "__main__":
    problems = faults()
    print("\n".join(problems) if problems else f"{len(NEEDS)} pictures present and large enough")
    sys.exit(1 if problems else 0)
