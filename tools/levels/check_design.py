#!/usr/bin/env python3
"""Checks that every object a stage places makes sense against its level's tiles.

    python3 tools/levels/check_design.py [NAME ...]
A pen needs ground below it, a chalk ground to drop onto, a spider a ceiling at its
pivot and an open arc below, a plane a wall on both sides of its flight, a floor a
drop under it, and the player must be able to touch each Bebo, power-up and the exit
from ground it can stand on (standing, or at the top of a jump). Plain python3.
"""
import math
import pathlib
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import level_source  # noqa: E402
import placements  # noqa: E402
import reach  # noqa: E402

TILE_PX = 32
PLAYER_W, PLAYER_H, PLAYER_RADIUS = 48, 96, 24
JUMP_RISE_PX = 133       # a plain jump lifts the player about this far
HIGH_JUMP_RISE_PX = 215  # with the green power-up
FALL_SEARCH_ROWS = 40    # how far below an enemy its ground may lie
SPIDER_TAPE_PX = 300
PLANE_W, PLANE_H = 100, 60
FEET_SINK_PX = 32        # a walker placed with its feet in the ground is pushed up onto it


TEXTURES = HERE.parents[1] / "assets" / "textures"
HINT_FALLBACK_PX = (128, 128)


def hint_size(kind):
    """Width and height of a hint sign's picture, read from its PNG header."""
    path = TEXTURES / placements.HINT_IMAGES[kind]
    if not path.exists():
        return HINT_FALLBACK_PX
    return struct.unpack(">II", path.read_bytes()[16:24])


def column(x):
    return math.floor(x / TILE_PX)


def body_clear(level, x, y, w, h):
    """No solid tile under any part of the box."""
    for r in range(column(y), column(y + h - 1) + 1):
        for c in range(column(x), column(x + w - 1) + 1):
            if level.is_solid(c, r):
                return False
    return True


def ground_below(level, x, y, w, h):
    """Row of the first solid tile under the box's columns, falling from y, or None."""
    first = column(y + h)
    for r in range(first, min(level.rows, first + FALL_SEARCH_ROWS)):
        if any(level.is_solid(c, r) for c in range(column(x), column(x + w - 1) + 1)):
            return r
    return None


def floor_cells(stage):
    return [(left + 1 + i, row) for left, row, length in stage["floors"] for i in range(length)]


def standing_spots(level, jump_rows, dug):
    """(left x, ground row) of every place the player can walk, fall or jump to from the start."""
    start = (column(level.start[0]), column(level.start[1] + PLAYER_H - 1))
    cells = reach.reachable(level, start, jump_rows, dug)
    return [(c * TILE_PX + dx, r) for c, r in cells for dx in (0, 16)]


def touchable(level, spots, cx, cy, radius, rise):
    reach = PLAYER_RADIUS + radius - 1
    for x, r in spots:
        px = x + PLAYER_W / 2
        stand_cy = r * TILE_PX - PLAYER_H / 2
        if abs(px - cx) >= reach:
            continue
        dx = abs(px - cx)
        dy_needed = math.sqrt(max(0.0, reach * reach - dx * dx))
        if stand_cy - rise - dy_needed < cy < stand_cy + dy_needed:
            return True
    return False


def check_stage(level, stage):
    problems = []
    has_green = any(p[0] == placements.GREEN for p in stage["powerups"])
    # with the brown power-up in the stage, its floors can be dug away
    dug = floor_cells(stage) if any(p[0] == placements.BROWN for p in stage["powerups"]) else ()
    spots = standing_spots(level, reach.HIGH_JUMP_ROWS if has_green else reach.PLAIN_JUMP_ROWS, dug)
    sx, sy = level.start
    if not body_clear(level, sx, sy, PLAYER_W, PLAYER_H - FEET_SINK_PX) or ground_below(level, sx, sy, PLAYER_W, PLAYER_H - FEET_SINK_PX) is None:
        problems.append(f"start ({sx}, {sy}) is not a free spot above ground")
    for kind, x, y in stage["hints"]:
        w, h = hint_size(kind)
        if not body_clear(level, x, y, w, h - 8):  # a sign may stand a little into the ground
            problems.append(f"hint {kind} at ({x}, {y}) overlaps a wall")
    for kind, x, y in stage["enemies"]:
        problems += check_enemy(level, kind, x, y)
    for column_left, row, length in stage["floors"]:
        below = [level.is_solid(column_left + 1 + i, row + 1) for i in range(length)]
        if all(below):
            problems.append(f"floor ({column_left}, {row}, {length}) has no drop under it")
    rise = HIGH_JUMP_RISE_PX if has_green else JUMP_RISE_PX
    for colour, x, y in stage["powerups"]:
        if not touchable(level, spots, x, y, 10, rise):
            problems.append(f"power-up {colour:08X} at ({x}, {y}) cannot be touched")
    for x, y, _ in stage["bebos"]:
        if not touchable(level, spots, x + 36, y + 36, 36, rise):
            problems.append(f"Bebo at ({x}, {y}) cannot be touched")
    if stage.get("exit_used", True) and not touchable(level, spots, level.exit[0], level.exit[1], 30,
                                                      JUMP_RISE_PX):
        problems.append(f"exit {level.exit} cannot be touched")
    return problems


def check_enemy(level, kind, x, y):
    name = {0: "pen", 7: "spider", 8: "chalk", 9: "plane"}[kind]
    where = f"{name} at ({x}, {y})"
    if kind == placements.PEN:
        if not body_clear(level, x, y, PLAYER_W, PLAYER_H - FEET_SINK_PX):
            return [f"{where} starts inside a wall"]
        if ground_below(level, x, y, PLAYER_W, PLAYER_H - FEET_SINK_PX) is None:
            return [f"{where} has no ground to walk on"]
    elif kind == placements.CHALK:
        if not body_clear(level, x - 50, y - 50, 100, 100):
            return [f"{where} starts inside a wall"]
        if ground_below(level, x - 50, y - 50, 100, 100) is None:
            return [f"{where} has no ground to drop onto"]
    elif kind == placements.SPIDER:
        if y > 0 and not level.is_solid(column(x), column(y - 1)):
            return [f"{where} has no ceiling at its pivot"]
        for degrees in range(-60, 61, 10):
            a = math.radians(degrees)
            px, py = x + math.sin(a) * SPIDER_TAPE_PX, y + math.cos(a) * SPIDER_TAPE_PX
            if level.is_solid(column(px), column(py)):
                return [f"{where} swings into a wall at {degrees} degrees"]
    elif kind == placements.PLANE:
        return check_plane(level, where, x, y)
    return []


def check_plane(level, where, x, y):
    """The plane turns when its next step would cross into a column walled at the two rows
    above the row of its lower edge; it must meet such a wall on each side."""
    foot = column(y - PLANE_H / 2 + PLANE_H)
    rows = (foot - 1, foot - 2)
    if not body_clear(level, x - PLANE_W / 2, y - PLANE_H / 2, PLANE_W, PLANE_H):
        return [f"{where} starts inside a wall"]
    walls = []
    for step in (-1, 1):
        c = column(x)
        while 0 <= c < level.columns and not any(level.is_solid(c, r) for r in rows):
            c += step
        walls.append(0 <= c < level.columns)
    if not all(walls):
        return [f"{where} has no wall on {'left' if not walls[0] else 'right'}"]
    return []


def main():
    names = sys.argv[1:] or [p.stem for p in sorted((HERE / "maps").glob("*.txt"))]
    failed = 0
    for name in names:
        level = level_source.parse((HERE / "maps" / f"{name}.txt").read_text(), name)
        problems = check_stage(level, placements.STAGES[level.file])
        for p in problems:
            print(f"{name}: {p}")
        failed += len(problems)
        if not problems:
            print(f"{name}: ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
