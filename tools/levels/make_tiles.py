#!/usr/bin/python3
"""Draws the level tilesets: assets/textures/tiles_<theme>.png, 256 x 256, 8 x 8 cells of 32 x 32.

    /usr/bin/python3 tools/levels/make_tiles.py [THEME ...]
The cells follow the layout the level sources autotile into (tools/levels/level_source.py):
earth by exposed sides, extra earth, ledges, back wall, ornaments and the exit flag.
Drawn with the crayon kit of tools/content (python3-cairo, python3-numpy); deterministic.
"""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parents[1] / "tools" / "content"))
import numpy as np  # noqa: E402
from crayon import (Canvas, crayon_stroke, ellipse_points, grain, hatch_fill, make_rng,  # noqa: E402
                    paste, save_png, shade, trace, waxify, wobble)
import level_source as ls  # noqa: E402
from themes import THEMES  # noqa: E402

TEXTURES = HERE.parents[1] / "assets" / "textures"
CELL_PX = 32
GRID = 8
CORNER_RADIUS_PX = 7.0
CAP_DEPTH_PX = 8.0


def cell_canvas():
    return Canvas(CELL_PX, CELL_PX)


def earth_outline(exposed):
    """Body of an earth cell: the full square, corners rounded where two open sides meet."""
    s, r = float(CELL_PX), CORNER_RADIUS_PX
    top, right = exposed & ls.EXPOSED_TOP, exposed & ls.EXPOSED_RIGHT
    bottom, left = exposed & ls.EXPOSED_BOTTOM, exposed & ls.EXPOSED_LEFT
    inset = 1.5
    x0, y0 = (inset if left else -2.0), (inset if top else -2.0)
    x1, y1 = (s - inset if right else s + 2.0), (s - inset if bottom else s + 2.0)
    pts = []
    for (cx, cy, round_it, a0) in ((x0, y0, top and left, math.pi), (x1, y0, top and right, 1.5 * math.pi),
                                   (x1, y1, bottom and right, 0.0), (x0, y1, bottom and left, 0.5 * math.pi)):
        if round_it:
            ox = cx + (r if cx == x0 else -r)
            oy = cy + (r if cy == y0 else -r)
            pts += [(ox + r * math.cos(a0 + t * math.pi / 8), oy + r * math.sin(a0 + t * math.pi / 8))
                    for t in range(5)]
        else:
            pts.append((cx, cy))
    return pts


def specks(ctx, theme, rng, count):
    for _ in range(count):
        x, y = rng.uniform(4, 28), rng.uniform(10, 28)
        ctx.set_source_rgba(*shade(theme.shade, 0.85), 0.55)
        trace(ctx, wobble(ellipse_points(x, y, rng.uniform(1.2, 2.6), rng.uniform(0.8, 1.8), count=8),
                          rng, amount=0.3, step=1.5))
        ctx.fill()


def earth_cell(theme, exposed, rng):
    canvas = cell_canvas()
    ctx = canvas.ctx
    body = earth_outline(exposed)
    ctx.set_source_rgba(*theme.body, 1.0)
    trace(ctx, body)
    ctx.fill()
    hatch_fill(ctx, body, theme.shade, rng, spacing=3.2, alpha=0.35)
    specks(ctx, theme, rng, 3)
    edges = edge_courses(exposed)
    for course in edges:
        crayon_stroke(ctx, course, theme.outline, 1.8, rng, jitter=0.5)
    if exposed & ls.EXPOSED_TOP:
        cap(ctx, theme, exposed, rng)
    if exposed & ls.EXPOSED_BOTTOM and theme.cap_kind == "snow":
        icicles(ctx, theme, rng)
    return canvas.pixels()


def edge_courses(exposed):
    """Polylines along the open sides, a little inside the cell."""
    s, i = float(CELL_PX), 2.0
    courses = []
    if exposed & ls.EXPOSED_LEFT:
        courses.append([(i, s + 1 if not exposed & ls.EXPOSED_BOTTOM else s - 8),
                        (i, -1 if not exposed & ls.EXPOSED_TOP else 8)])
    if exposed & ls.EXPOSED_RIGHT:
        courses.append([(s - i, -1 if not exposed & ls.EXPOSED_TOP else 8),
                        (s - i, s + 1 if not exposed & ls.EXPOSED_BOTTOM else s - 8)])
    if exposed & ls.EXPOSED_BOTTOM:
        courses.append([(-1 if not exposed & ls.EXPOSED_LEFT else 8, s - i),
                        (s + 1 if not exposed & ls.EXPOSED_RIGHT else s - 8, s - i)])
    return courses


def cap(ctx, theme, exposed, rng):
    """Grass, sand, moss or snow along the top, wrapping a little over open corners."""
    s = float(CELL_PX)
    left = 1.0 if exposed & ls.EXPOSED_LEFT else -2.0
    right = s - 1.0 if exposed & ls.EXPOSED_RIGHT else s + 2.0
    depth = CAP_DEPTH_PX + (2.0 if theme.cap_kind == "snow" else 0.0)
    lower = [(right, depth + rng.uniform(-1.5, 1.5))]
    steps = 6
    for k in range(steps, -1, -1):
        x = left + (right - left) * k / steps
        lower.append((x, depth + rng.uniform(-2.0, 2.0)))
    shape = [(left, 1.0), (right, 1.0)] + lower
    ctx.set_source_rgba(*theme.cap, 0.95)
    trace(ctx, shape)
    ctx.fill()
    hatch_fill(ctx, shape, shade(theme.cap, 0.8), rng, spacing=2.4, alpha=0.45)
    crayon_stroke(ctx, [(left, 1.2), (right, 1.2)], shade(theme.cap, 0.55), 1.6, rng, jitter=0.4)
    if theme.cap_kind == "grass":
        for _ in range(7):
            x = rng.uniform(left + 2, right - 2)
            crayon_stroke(ctx, [(x, 3.0), (x + rng.uniform(-2, 2), -0.5)], shade(theme.cap, 0.7), 1.2, rng,
                          passes=1, jitter=0.2)


def icicles(ctx, theme, rng):
    for _ in range(3):
        x = rng.uniform(5, 27)
        ctx.set_source_rgba(*shade(theme.body, 1.3), 0.9)
        ctx.move_to(x - 2.5, 29)
        ctx.line_to(x + 2.5, 29)
        ctx.line_to(x + rng.uniform(-0.5, 0.5), 29 + rng.uniform(1.5, 3.0))
        ctx.close_path()
        ctx.fill()


def ledge_cell(theme, kind, rng):
    canvas = cell_canvas()
    ctx = canvas.ctx
    s = float(CELL_PX)
    left = 3.0 if kind in (ls.LEDGE_LEFT, ls.LEDGE_SINGLE) else -2.0
    right = s - 3.0 if kind in (ls.LEDGE_RIGHT, ls.LEDGE_SINGLE) else s + 2.0
    slab = [(left, 1.5), (right, 1.5), (right, 19.0), (left, 19.0)]
    ctx.set_source_rgba(*theme.ledge, 1.0)
    trace(ctx, wobble(slab, rng, amount=0.4, step=4.0) if left > 0 or right < s else slab)
    ctx.fill()
    hatch_fill(ctx, slab, shade(theme.ledge, 0.78), rng, spacing=2.6, alpha=0.5, angle=0.15)
    crayon_stroke(ctx, [(left - 1, 2.0), (right + 1, 2.0)], shade(theme.ledge, 0.45), 1.6, rng, jitter=0.3)
    crayon_stroke(ctx, [(left - 1, 18.5), (right + 1, 18.5)], shade(theme.ledge, 0.45), 1.6, rng, jitter=0.3)
    for x in (left + 1.5, right - 1.5):
        if 0 < x < s:
            crayon_stroke(ctx, [(x, 2.0), (x, 18.5)], shade(theme.ledge, 0.45), 1.6, rng, jitter=0.3)
    if theme.cap_kind == "snow":
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.rectangle(max(left, 0), 0.5, min(right, s) - max(left, 0), 3.5)
        ctx.fill()
    return canvas.pixels()


def cave_cell(theme, rng):
    canvas = cell_canvas()
    ctx = canvas.ctx
    square = [(-2, -2), (34, -2), (34, 34), (-2, 34)]
    ctx.set_source_rgba(*theme.cave, 1.0)
    trace(ctx, square)
    ctx.fill()
    hatch_fill(ctx, square, shade(theme.cave, 0.85), rng, spacing=3.5, alpha=0.3)
    for _ in range(2):
        x, y = rng.uniform(6, 26), rng.uniform(6, 26)
        ctx.set_source_rgba(*shade(theme.cave, 0.75), 0.6)
        trace(ctx, ellipse_points(x, y, rng.uniform(1.5, 3), rng.uniform(1, 2), count=8))
        ctx.fill()
    return canvas.pixels()


def cave_ledge_cell(theme, kind, rng):
    """A ledge inside a cave: the back wall shows around it, not the sky of the backdrop."""
    wall = cave_cell(theme, rng)
    return paste(wall, ledge_cell(theme, kind, rng), 0, 0)


def flower(ctx, theme, rng):
    crayon_stroke(ctx, [(16, 32), (15, 24), (16, 17)], (0.25, 0.6, 0.25), 1.6, rng)
    for k in range(5):
        a = k * 2 * math.pi / 5
        ctx.set_source_rgba(*theme.accent, 0.95)
        trace(ctx, ellipse_points(16 + 3.6 * math.cos(a), 14 + 3.6 * math.sin(a), 2.8, 2.8, count=8))
        ctx.fill()
    ctx.set_source_rgba(0.98, 0.85, 0.2, 1)
    trace(ctx, ellipse_points(16, 14, 2.0, 2.0, count=8))
    ctx.fill()


def tuft(ctx, theme, rng):
    for k in range(5):
        x = 10 + k * 3
        crayon_stroke(ctx, [(x, 32), (x + rng.uniform(-4, 4), 22 + rng.uniform(-3, 3))],
                      shade(theme.cap, 0.75), 1.6, rng, passes=1)


def pebble(ctx, theme, rng):
    for x, w in ((11, 6), (20, 4)):
        pts = wobble(ellipse_points(x, 30, w, w * 0.6, count=10), rng, amount=0.4, step=2)
        ctx.set_source_rgba(*shade(theme.outline, 1.6), 1)
        trace(ctx, pts)
        ctx.fill()
        crayon_stroke(ctx, pts, theme.outline, 1.2, rng, closed=True, passes=1)


def sprout(ctx, theme, rng):
    if theme.cap_kind == "snow":  # a little ice crystal instead of a plant
        for k in range(3):
            a = k * math.pi / 3
            crayon_stroke(ctx, [(16 - 7 * math.cos(a), 23 - 7 * math.sin(a)),
                                (16 + 7 * math.cos(a), 23 + 7 * math.sin(a))], theme.outline, 1.4, rng, passes=1)
        return
    crayon_stroke(ctx, [(16, 32), (16, 22)], (0.25, 0.6, 0.25), 1.6, rng)
    for side in (-1, 1):
        leaf = ellipse_points(16 + side * 4, 22, 4, 2, count=10)
        ctx.set_source_rgba(0.35, 0.72, 0.3, 1)
        trace(ctx, leaf)
        ctx.fill()


def bush(ctx, theme, rng):
    for cx, cy, r in ((10, 24, 7), (21, 23, 8), (16, 18, 7)):
        pts = wobble(ellipse_points(cx, cy, r, r * 0.85, count=14), rng, amount=0.5, step=2)
        ctx.set_source_rgba(*shade(theme.cap, 0.9), 1)
        trace(ctx, pts)
        ctx.fill()
        crayon_stroke(ctx, pts, shade(theme.cap, 0.5), 1.3, rng, closed=True, passes=1)


def post(ctx, theme, rng):
    body = [(13, 12), (19, 12), (19, 32), (13, 32)]
    ctx.set_source_rgba(*theme.ledge, 1)
    trace(ctx, body)
    ctx.fill()
    crayon_stroke(ctx, body, theme.outline, 1.4, rng, closed=True)


def arrow_sign(ctx, theme, rng, direction):
    crayon_stroke(ctx, [(16, 32), (16, 16)], theme.outline, 2.0, rng)
    board = [(5, 6), (27, 6), (27, 16), (5, 16)]
    ctx.set_source_rgba(*theme.ledge, 1)
    trace(ctx, board)
    ctx.fill()
    crayon_stroke(ctx, board, theme.outline, 1.3, rng, closed=True, passes=1)
    tip, tail = (24, 11), (8, 11)
    if direction < 0:
        tip, tail = tail, tip
    crayon_stroke(ctx, [tail, tip], theme.accent, 1.8, rng, passes=1)
    crayon_stroke(ctx, [(tip[0] - 4 * direction, 8), tip, (tip[0] - 4 * direction, 14)], theme.accent, 1.8, rng,
                  passes=1)


def flag_cell(theme, part, rng):
    canvas = cell_canvas()
    ctx = canvas.ctx
    top = 6.0 if part == ls.FLAG_TOP else -1.0
    bottom = 28.0 if part == ls.FLAG_FOOT else 33.0
    crayon_stroke(ctx, [(9, top), (9, bottom)], (0.35, 0.25, 0.2), 2.6, rng, passes=2, jitter=0.3)
    if part == ls.FLAG_TOP:
        ctx.set_source_rgba(0.98, 0.85, 0.2, 1)
        trace(ctx, ellipse_points(9, 5, 2.6, 2.6, count=8))
        ctx.fill()
        cloth = wobble([(10, 8), (30, 13), (10, 22)], rng, amount=0.5, step=3)
        ctx.set_source_rgba(*theme.accent, 1)
        trace(ctx, cloth)
        ctx.fill()
        crayon_stroke(ctx, cloth, shade(theme.accent, 0.55), 1.3, rng, closed=True, passes=1)
    if part == ls.FLAG_FOOT:
        mound = wobble(ellipse_points(9, 31, 7, 3.5, count=12), rng, amount=0.4, step=2)
        ctx.set_source_rgba(*theme.ledge, 1)
        trace(ctx, mound)
        ctx.fill()
    return canvas.pixels()


ORNAMENTS = {"flower": flower, "tuft": tuft, "pebble": pebble, "sprout": sprout, "bush": bush, "post": post,
             "arrowright": lambda ctx, t, rng: arrow_sign(ctx, t, rng, 1),
             "arrowleft": lambda ctx, t, rng: arrow_sign(ctx, t, rng, -1)}


def ornament_cell(theme, name, rng):
    canvas = cell_canvas()
    ORNAMENTS[name](canvas.ctx, theme, rng)
    return canvas.pixels()


def cells(theme):
    """tile index -> RGBA cell for every drawn tile of the theme."""
    rng = make_rng(theme.seed)
    out = {}
    for exposed in range(16):
        out[ls.EARTH_BY_EXPOSURE + exposed] = earth_cell(theme, exposed, rng)
    for k in range(4):
        out[ls.EARTH_INNER_EXTRA + k] = earth_cell(theme, 0, rng)
        out[ls.EARTH_TOP_EXTRA + k] = earth_cell(theme, ls.EXPOSED_TOP, rng)
    for kind in (ls.LEDGE_LEFT, ls.LEDGE_MIDDLE, ls.LEDGE_RIGHT, ls.LEDGE_SINGLE):
        out[kind] = ledge_cell(theme, kind, rng)
    for k in range(ls.CAVE_COUNT):
        out[ls.CAVE_FIRST + k] = cave_cell(theme, rng)
    for kind in (ls.LEDGE_LEFT, ls.LEDGE_MIDDLE, ls.LEDGE_RIGHT, ls.LEDGE_SINGLE):
        out[kind + ls.CAVE_LEDGE_OFFSET] = cave_ledge_cell(theme, kind, rng)
    for name, index in ls.DECORATIONS.items():
        out[index] = ornament_cell(theme, name, rng)
    for part in (ls.FLAG_TOP, ls.FLAG_POLE, ls.FLAG_FOOT):
        out[part] = flag_cell(theme, part, rng)
    return out


def paper_tooth(rgba, seed):
    """The same fine grain over every cell: it tiles, so neighbouring cells meet without a seam."""
    tooth = grain(CELL_PX, CELL_PX, seed, feature=0.8, octaves=((1.0, 1.0), (3.0, 0.4)))
    light = 0.93 + 0.14 * tooth
    out = rgba.copy()
    out[..., :3] = np.clip(np.rint(rgba[..., :3].astype(np.float32) * light[..., None]), 0, 255).astype(np.uint8)
    return out


def is_filler(index):
    """Earth and back wall cells fill their square: wax texture, but no see-through gaps."""
    cave_ledges = ls.LEDGE_LEFT + ls.CAVE_LEDGE_OFFSET <= index <= ls.LEDGE_SINGLE + ls.CAVE_LEDGE_OFFSET
    return index < ls.LEDGE_LEFT or ls.CAVE_FIRST <= index < ls.CAVE_FIRST + ls.CAVE_COUNT or cave_ledges


def tileset(theme):
    sheet = np.zeros((GRID * CELL_PX, GRID * CELL_PX, 4), dtype=np.uint8)
    for index, cell in cells(theme).items():
        waxed = waxify(cell, seed=theme.seed + index, amount=0.25)
        if is_filler(index):
            waxed[..., 3] = cell[..., 3]
        paste(sheet, paper_tooth(waxed, theme.seed), (index % GRID) * CELL_PX, (index // GRID) * CELL_PX)
    return sheet


def main():
    names = sys.argv[1:] or sorted(THEMES)
    TEXTURES.mkdir(parents=True, exist_ok=True)
    for name in names:
        target = TEXTURES / f"tiles_{name}.png"
        save_png(str(target), tileset(THEMES[name]))
        print(f"wrote {target.relative_to(HERE.parents[1])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
