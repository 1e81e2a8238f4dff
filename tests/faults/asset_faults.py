#!/usr/bin/env python3
"""Fault injection over the content tree: every file under assets/ in turn deleted, emptied or replaced
by garbage in a private copy, then the screen or stage that reads it run headless for a few frames.
Each run must end by itself (exit 0, or 1 where the game gives up) with a line on stderr naming the
file, and without a crash or a sanitizer report.

    asset_faults.py SIM_BINARY SOURCE_DIR [--jobs N] [--only SUBSTRING]
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

FRAMES = 8
TIMEOUT_SECONDS = 120

# The state each file is first read in (as --state; the splash, 1, for the rest), found by tracing the
# files each state opens.
SPLASH = 1
FIRST_STATE = {
    "assets/audio/Title.mp3": 3,
    "assets/fonts/Gadzoox.ttf": 3,
    "assets/fonts/Seriffic Grunge.ttf": 3,
    "assets/textures/button01.png": 3,
    "assets/textures/button03.png": 3,
    "assets/textures/main_menu.png": 3,
    "assets/textures/particle02.png": 3,
    "assets/fonts/Galapogos BRK.ttf": 5,
    "assets/textures/blue_back.png": 5,
    "assets/textures/sample butt.png": 5,
    "assets/textures/prompt_screen.png": 7,
    "assets/audio/wave.mp3": 9,
    "assets/textures/particle01.png": 9,
    "assets/textures/transparent_purple.png": 9,
    "assets/audio/arena.mp3": 15,
    "assets/audio/jump.mp3": 15,
    "assets/levels/multilevel.qmtl": 15,
    "assets/textures/backdrop_arena.png": 15,
    "assets/textures/grey_die_sheet.png": 15,
    "assets/textures/grey_sprite_sheet.png": 15,
    "assets/textures/loading.png": 15,
    "assets/textures/pauselayer.png": 15,
    "assets/textures/tiles_arena.png": 15,
    "assets/textures/wipe.png": 15,
    "assets/audio/invincible.wav": 17,
    "assets/audio/practice.mp3": 17,
    "assets/levels/tutorial.qmtl": 17,
    "assets/textures/backdrop_practice.png": 17,
    "assets/textures/collectible_sprite_sheet.png": 17,
    "assets/textures/crayongauge.png": 17,
    "assets/textures/fading_block.png": 17,
    "assets/textures/hint_draw.png": 17,
    "assets/textures/hint_jump.png": 17,
    "assets/textures/hint_movement.png": 17,
    "assets/textures/hint_up_left.png": 17,
    "assets/textures/hint_up_right.png": 17,
    "assets/textures/hud.png": 17,
    "assets/textures/pen_sprite_sheet.png": 17,
    "assets/textures/tiles_practice.png": 17,
    "assets/audio/world1.mp3": 19,
    "assets/levels/level1final.qmtl": 19,
    "assets/textures/backdrop_meadow.png": 19,
    "assets/textures/hint_highjump.png": 19,
    "assets/textures/hint_left.png": 19,
    "assets/textures/hint_up.png": 19,
    "assets/textures/tape_spider_sprite_sheet.png": 19,
    "assets/textures/tiles_meadow.png": 19,
    "assets/audio/bonus.mp3": 21,
    "assets/levels/level1bonus.qmtl": 21,
    "assets/textures/backdrop_bonus.png": 21,
    "assets/textures/breakable_blocks.png": 21,
    "assets/textures/chalk_sprite_sheet.png": 21,
    "assets/textures/tiles_bonus.png": 21,
    "assets/audio/world2.mp3": 23,
    "assets/levels/level2fin.qmtl": 23,
    "assets/textures/backdrop_canyon.png": 23,
    "assets/textures/hint_right.png": 23,
    "assets/textures/tiles_canyon.png": 23,
    "assets/levels/level2bonus.qmtl": 25,
    "assets/textures/backdrop_ice.png": 25,
    "assets/textures/plane_sprite_sheet.png": 25,
    "assets/textures/tiles_ice.png": 25,
    "assets/audio/world3.mp3": 27,
    "assets/levels/level4fin3.qmtl": 27,
    "assets/textures/backdrop_glacier.png": 27,
    "assets/textures/tiles_glacier.png": 27,
}
# Files no run reads: the fonts' licence texts ship beside them; no stage places these hints; the icons
# are installed for the desktop, not loaded by the game.
NOT_READ_SUFFIXES = (".license.txt", "hint_down.png", "hint_down_left.png", "hint_down_right.png")
NOT_READ_FOLDERS = ("assets/icons",)

FAULTS = ("deleted", "emptied", "garbled")


def content_files(assets):
    for folder, _, names in os.walk(assets):
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), os.path.dirname(assets))
            if not name.endswith(NOT_READ_SUFFIXES) and not path.startswith(NOT_READ_FOLDERS):
                yield path


def link_content(source, root):
    """A copy of assets/ made of links to the real files, so that only the faulty file is written."""
    for folder, _, names in os.walk(os.path.join(source, "assets")):
        target = os.path.join(root, os.path.relpath(folder, source))
        os.makedirs(target, exist_ok=True)
        for name in names:
            os.symlink(os.path.join(folder, name), os.path.join(target, name))


def inject(root, relative, fault):
    path = os.path.join(root, relative)
    size = os.path.getsize(path)
    os.remove(path)
    if fault == "deleted":
        return
    with open(path, "wb") as file:
        if fault == "garbled":
            # The same garbage every run: seeded by the name.
            rng = random.Random(relative)
            file.write(bytes(rng.randrange(256) for _ in range(max(64, min(size, 4096)))))


def run_one(sim, source, relative, fault):
    with tempfile.TemporaryDirectory(prefix="glimmerdash-faults-") as root:
        link_content(source, root)
        inject(root, relative, fault)
        state = FIRST_STATE.get(relative, SPLASH)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        command = [sim, "--frames", str(FRAMES), "--state", str(state)]
        try:
            done = subprocess.run(command, cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return f"{relative} {fault}: hung (no end within {TIMEOUT_SECONDS} s)"
    errors = done.stderr.decode("utf-8", "replace")
    if done.returncode not in (0, 1) or "Sanitizer" in errors or "runtime error" in errors:
        return f"{relative} {fault}: exit {done.returncode}\n{errors}"
    name = os.path.basename(relative).lower()
    if not any(name in line.lower() for line in errors.splitlines()):
        return f"{relative} {fault}: no line on stderr names the file (state {state})\n{errors}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("source")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    sim = os.path.abspath(args.sim)
    args.source = os.path.abspath(args.source)
    files = [f for f in content_files(os.path.join(args.source, "assets")) if args.only in f]
    cases = [(f, fault) for f in files for fault in FAULTS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda case: run_one(sim, args.source, *case), cases))
    failures = [r for r in results if r]
    for failure in failures:
        print(failure)
    print(f"{len(cases)} faulty content trees, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
