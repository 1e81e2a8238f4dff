#!/usr/bin/python3
"""Draws a whole level, with everything its stage set-up places, to one PNG for looking at.

    /usr/bin/python3 tools/levels/render_map.py NAME [--scale 0.25] [--out out/maps]
NAME is a source in tools/levels/maps/ (e.g. tutorial). Tiles come from the level's
tileset when it exists; objects are drawn as outlines in the game's own geometry:
the player box 48 x 96 at the start, pens 48 x 96, chalks 100 x 100, planes 100 x 60,
spider arcs 300 px below their pivots, power-up (r 10), Bebo (r 36) and exit (r 30)
circles. Needs python3-cairo (tools/content/install-deps).
"""
import argparse
import math
import pathlib
import sys

import cairo

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_design  # noqa: E402
import level_source  # noqa: E402
import placements  # noqa: E402

ROOT = HERE.parents[1]
TILE_PX = 32
FLAT_COLOURS = {level_source.GROUND: (0.45, 0.32, 0.2), level_source.LEDGE: (0.6, 0.45, 0.25),
                level_source.CAVE: (0.75, 0.7, 0.65), level_source.SECRET: (0.55, 0.42, 0.3),
                level_source.DECO: (0.85, 0.9, 0.7)}


def argb_to_rgb(colour):
    return ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0


def draw_tiles(ctx, level):
    tileset_path = ROOT / "assets" / "textures" / level.tileset
    tileset = cairo.ImageSurface.create_from_png(str(tileset_path)) if tileset_path.exists() else None
    for r, row in enumerate(level_source.tiles(level)):
        for c, tile in enumerate(row):
            if tile.index >= level_source.EMPTY_TILE:
                continue
            x, y = c * TILE_PX, r * TILE_PX
            if tileset is not None:
                sx, sy = (tile.index % 8) * TILE_PX, (tile.index // 8) * TILE_PX
                ctx.save()
                ctx.rectangle(x, y, TILE_PX, TILE_PX)
                ctx.clip()
                ctx.set_source_surface(tileset, x - sx, y - sy)
                ctx.paint_with_alpha(0.6 if tile.front else 1.0)
                ctx.restore()
            else:
                ctx.set_source_rgb(*FLAT_COLOURS[level.cell(c, r)])
                ctx.rectangle(x, y, TILE_PX, TILE_PX)
                ctx.fill()
            if tile.front:  # secret passages: hatch them so they show on the map
                ctx.set_source_rgba(1, 0, 1, 0.35)
                ctx.rectangle(x, y, TILE_PX, TILE_PX)
                ctx.fill()


def outline(ctx, rgb, x, y, w, h, width=3):
    ctx.set_source_rgb(*rgb)
    ctx.set_line_width(width)
    ctx.rectangle(x, y, w, h)
    ctx.stroke()


def circle(ctx, rgb, cx, cy, radius, fill=False, width=3):
    ctx.set_source_rgb(*rgb)
    ctx.set_line_width(width)
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    ctx.fill() if fill else ctx.stroke()


def draw_enemy(ctx, kind, x, y):
    if kind == placements.PEN:
        outline(ctx, (0, 0, 0), x, y, 48, 96, 4)
    elif kind == placements.CHALK:
        outline(ctx, (0.3, 0.3, 0.9), x - 50, y - 50, 100, 100, 4)
    elif kind == placements.PLANE:
        outline(ctx, (0.9, 0.2, 0.9), x - 50, y - 30, 100, 60, 4)
    elif kind == placements.SPIDER:
        ctx.set_source_rgb(0.8, 0.1, 0.1)
        ctx.set_line_width(3)
        ctx.arc(x, y, 300, math.radians(30), math.radians(150))
        ctx.stroke()
        ctx.move_to(x, y)
        ctx.line_to(x, y + 300)
        ctx.stroke()
        circle(ctx, (0.8, 0.1, 0.1), x, y + 300, 25)


def draw_objects(ctx, level, stage):
    for kind, x, y in stage["hints"]:
        w, h = check_design.hint_size(kind)
        hint = ROOT / "assets" / "textures" / placements.HINT_IMAGES[kind]
        if hint.exists():
            ctx.set_source_surface(cairo.ImageSurface.create_from_png(str(hint)), x, y)
            ctx.paint()
        outline(ctx, (0.1, 0.6, 0.1), x, y, w, h, 2)
        ctx.move_to(x + 8, y + 40)
        ctx.set_font_size(36)
        ctx.show_text(f"hint {kind}")
    for column, row, length in stage["floors"]:
        for i in range(length):
            ctx.set_source_rgb(0.9, 0.5, 0.1)
            ctx.rectangle((column + 1 + i) * TILE_PX + 3, row * TILE_PX + 3, TILE_PX - 6, TILE_PX - 6)
            ctx.fill()
    for kind, x, y in stage["enemies"]:
        draw_enemy(ctx, kind, x, y)
    for colour, x, y in stage["powerups"]:
        circle(ctx, argb_to_rgb(colour), x, y, 10, fill=True)
        circle(ctx, (0, 0, 0), x, y, 34, width=2)
    for x, y, colour in stage["bebos"]:
        circle(ctx, argb_to_rgb(colour), x + 36, y + 36, 36, width=5)
    sx, sy = level.start
    outline(ctx, (0, 0.5, 1), sx, sy, 48, 96, 4)
    circle(ctx, (1, 0.8, 0), level.exit[0], level.exit[1], 30, width=6)


def render(name, scale, out_dir):
    level = level_source.parse((HERE / "maps" / f"{name}.txt").read_text(), name)
    width, height = level.columns * TILE_PX, level.rows * TILE_PX
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, int(width * scale), int(height * scale))
    ctx = cairo.Context(surface)
    ctx.scale(scale, scale)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    draw_tiles(ctx, level)
    draw_objects(ctx, level, placements.STAGES[level.file])
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.set_line_width(1 / scale)
    for c in range(0, level.columns + 1, 10):
        ctx.move_to(c * TILE_PX, 0)
        ctx.line_to(c * TILE_PX, height)
    for r in range(0, level.rows + 1, 10):
        ctx.move_to(0, r * TILE_PX)
        ctx.line_to(width, r * TILE_PX)
    ctx.stroke()
    out_dir.mkdir(parents=True, exist_ok=True)
    target = out_dir / f"{name}.png"
    surface.write_to_png(str(target))
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="+")
    parser.add_argument("--scale", type=float, default=0.25)
    parser.add_argument("--out", default=str(ROOT / "out" / "maps"))
    args = parser.parse_args()
    for name in args.names:
        print(render(name, args.scale, pathlib.Path(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
