#!/usr/bin/env python3
"""Fault injection over the content tree: every file under assets/ in turn deleted, emptied, replaced by
garbage, damaged past its signature (the format's header fields broken, the signature kept), cut to half
its length, or replaced by a named pipe or a folder, in a private copy; then the screen or stage that
reads it runs headless for a few frames. Each run must end by itself (exit 0, or 1 where the game gives
up) without a crash or a sanitizer report. A file that cannot be loaded at all must be named by a line
on stderr; a damaged or halved file may still load (an MP3 decoder skips a bad frame), so there only
the clean end is required.

    asset_faults.py SIM_BINARY SOURCE_DIR [--jobs N] [--only SUBSTRING] [--faults NAME,...]
"""
import argparse
import concurrent.futures
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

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
# Files only a setting has the game read: the state, and the settings file's line that switches them on.
ONLY_WITH_SETTING = {
    "assets/textures/power_cues.png": (17, "colour_cues=on"),
}
# Files no run reads: the fonts' licence texts ship beside them; no stage places these hints; the icons
# are installed for the desktop, not loaded by the game.
NOT_READ_SUFFIXES = (".license.txt", "hint_down.png", "hint_down_left.png", "hint_down_right.png")
NOT_READ_FOLDERS = ("assets/icons",)

FAULTS = ("deleted", "emptied", "garbled", "damaged", "halved", "pipe", "folder")
# Faults after which the file may still load, so that nothing need name it.
MAY_STILL_LOAD = ("damaged", "halved")


def damage_wav(data):
    """The format block says no channels, which the streaming decoder divides by."""
    at = data.find(b"fmt ")
    return data[:at + 10] + b"\0\0" + data[at + 12:] if at >= 0 else data


def damage_png(data):
    """IHDR's bit depth becomes 3 (no colour type has it), its checksum made right again."""
    ihdr = bytearray(data[12:29])
    ihdr[12] = 3
    return data[:12] + bytes(ihdr) + struct.pack(">I", zlib.crc32(bytes(ihdr)) & 0xFFFFFFFF) + data[33:]


def damage_mp3(data):
    """The first frame header after any ID3 tag gets the forbidden bitrate and the reserved sample rate."""
    at = 0
    if data.startswith(b"ID3") and len(data) >= 10:
        size = data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9]
        at = 10 + size
    while at + 2 < len(data) and not (data[at] == 0xFF and data[at + 1] & 0xE0 == 0xE0):
        at += 1
    return data[:at + 2] + b"\xFC" + data[at + 3:] if at + 2 < len(data) else data


def damage_ttf(data):
    """The tables still parse, but the em is 16 units and the line 32,000: a 27 px line some 54,000 px tall."""
    damaged = bytearray(data)
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"head":
            struct.pack_into(">H", damaged, offset + 18, 16)
        elif tag == b"hhea":
            struct.pack_into(">hhh", damaged, offset + 4, 16000, -16000, 0)
    return bytes(damaged)


def damage_qmtl(data):
    """The size line claims the whole 500 x 500 grid."""
    lines = data.split(b"\n")
    lines[13] = b"500 500"
    return b"\n".join(lines)


DAMAGE = {".wav": damage_wav, ".png": damage_png, ".mp3": damage_mp3, ".ttf": damage_ttf, ".qmtl": damage_qmtl}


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
    with open(path, "rb") as original:
        data = original.read()
    os.remove(path)
    if fault == "deleted":
        return
    if fault == "pipe":
        os.mkfifo(path)
        return
    if fault == "folder":
        os.mkdir(path)
        return
    with open(path, "wb") as file:
        if fault == "garbled":
            # The same garbage every run: seeded by the name.
            rng = random.Random(relative)
            file.write(bytes(rng.randrange(256) for _ in range(max(64, min(len(data), 4096)))))
        elif fault == "damaged":
            file.write(DAMAGE[os.path.splitext(relative)[1].lower()](data))
        elif fault == "halved":
            file.write(data[:len(data) // 2])


def run_one(sim, source, relative, fault):
    with tempfile.TemporaryDirectory(prefix="glimmerdash-faults-") as root:
        link_content(source, root)
        inject(root, relative, fault)
        state, setting = ONLY_WITH_SETTING.get(relative, (FIRST_STATE.get(relative, SPLASH), None))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        command = [sim, "--frames", str(FRAMES), "--state", str(state)]
        if setting:
            settings = os.path.join(root, "settings.ini")
            with open(settings, "w") as file:
                file.write(setting + "\n")
            command += ["--settings", settings]
        try:
            done = subprocess.run(command, cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return f"{relative} {fault}: hung (no end within {TIMEOUT_SECONDS} s)"
    errors = done.stderr.decode("utf-8", "replace")
    if done.returncode not in (0, 1) or "Sanitizer" in errors or "runtime error" in errors:
        return f"{relative} {fault}: exit {done.returncode}\n{errors}"
    name = os.path.basename(relative).lower()
    if fault not in MAY_STILL_LOAD and not any(name in line.lower() for line in errors.splitlines()):
        return f"{relative} {fault}: no line on stderr names the file (state {state})\n{errors}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("source")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--only", default="")
    parser.add_argument("--faults", default=",".join(FAULTS))
    args = parser.parse_args()
    sim = os.path.abspath(args.sim)
    args.source = os.path.abspath(args.source)
    files = [f for f in content_files(os.path.join(args.source, "assets")) if args.only in f]
    faults = [fault for fault in args.faults.split(",") if fault]
    unknown = set(faults) - set(FAULTS)
    if unknown:
        parser.error("unknown faults: " + ", ".join(sorted(unknown)))
    cases = [(f, fault) for f in files for fault in faults]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda case: run_one(sim, args.source, *case), cases))
    failures = [r for r in results if r]
    for failure in failures:
        print(failure)
    print(f"{len(cases)} faulty content trees, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
