#!/usr/bin/python3
"""Draws the level backdrops: assets/textures/backdrop_<theme>.png.

    /usr/bin/python3 tools/levels/make_backdrops.py [THEME ...]
A backdrop slides slowly behind its level (the game pans it from its top-left corner
to its bottom-right corner as the camera crosses the level), so each picture reads
from sky at the top to far ground at the bottom, and stays pale so the tiles stand out.
Pictures are 1024 x 1024; the arena's is 2048 wide because its camera never moves and
shows the picture from x 400 to 1200. Crayon kit of tools/content; deterministic.
"""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parents[1] / "tools" / "content"))
import numpy as np  # noqa: E402
from crayon import (PAPER, Canvas, composite, crayon_shape, crayon_stroke, ellipse_points,  # noqa: E402
                    make_rng, paper, save_png, scribble, shade, waxify, wobble)
from themes import THEMES  # noqa: E402

TEXTURES = HERE.parents[1] / "assets" / "textures"
SIDE_PX = 1024
ARENA_WIDTH_PX = 2048
DRAW_SCALE = 2        # backdrops are big and soft: half the kit's usual supersampling
WASH = 0.35           # how far the finished picture is faded towards the paper


def sky(ctx, rng, w, h, top, bottom, rows=28):
    """Horizontal crayon scribbles shading from `top` to `bottom` colour."""
    for i in range(rows):
        t = i / (rows - 1)
        rgb = tuple(a + (b - a) * t for a, b in zip(top, bottom))
        scribble(ctx, -10, h * i / rows - 8, w + 20, h / rows + 16, rgb, rng, width=9, alpha=0.55, density=0.35)


def ridge(ctx, rng, w, base_y, amplitude, bumps, rgb, flat_tops=False):
    """A far range of hills (or flat-topped mesas) filled down to the bottom of the picture."""
    pts = [(-20, base_y)]
    x = -20.0
    while x < w + 20:
        step = w / bumps * rng.uniform(0.6, 1.3)
        peak = base_y - amplitude * rng.uniform(0.4, 1.0)
        if flat_tops:
            pts += [(x + step * 0.25, peak), (x + step * 0.65, peak), (x + step, base_y - amplitude * 0.2)]
        else:
            pts += [(x + step * 0.5, peak), (x + step, base_y - amplitude * rng.uniform(0.0, 0.3))]
        x += step
    h = 4000
    pts += [(w + 20, h), (-20, h)]
    crayon_shape(ctx, pts, rgb, rng, outline=shade(rgb, 0.6), outline_width=3.0, spacing=7.0,
                 wobble_amount=2.0)


def cloud(ctx, rng, cx, cy, size):
    for dx, dy, r in ((-0.6, 0.1, 0.5), (0.0, -0.2, 0.65), (0.6, 0.1, 0.5)):
        crayon_shape(ctx, ellipse_points(cx + dx * size, cy + dy * size, r * size, r * size * 0.75),
                     (1.0, 1.0, 1.0), rng, outline=(0.6, 0.7, 0.8), outline_width=2.5, spacing=6.0,
                     wobble_amount=1.5)


def sun(ctx, rng, cx, cy, r, rgb):
    crayon_shape(ctx, ellipse_points(cx, cy, r, r), rgb, rng, outline=shade(rgb, 0.7), outline_width=3.0,
                 spacing=5.0, wobble_amount=1.5)
    for k in range(12):
        a = k * math.pi / 6
        crayon_stroke(ctx, [(cx + (r + 12) * math.cos(a), cy + (r + 12) * math.sin(a)),
                            (cx + (r + 40) * math.cos(a), cy + (r + 40) * math.sin(a))], rgb, 5.0, rng)


def star(ctx, rng, cx, cy, r, rgb):
    pts = [(cx + (r if k % 2 == 0 else r * 0.45) * math.cos(k * math.pi / 5 - math.pi / 2),
            cy + (r if k % 2 == 0 else r * 0.45) * math.sin(k * math.pi / 5 - math.pi / 2)) for k in range(10)]
    crayon_shape(ctx, pts, rgb, rng, outline=shade(rgb, 0.6), outline_width=2.0, spacing=4.0, wobble_amount=0.8)


def tree(ctx, rng, x, base_y, size, leaf):
    crayon_stroke(ctx, [(x, base_y), (x + rng.uniform(-4, 4), base_y - size)], (0.45, 0.3, 0.2), size * 0.12, rng)
    crayon_shape(ctx, ellipse_points(x, base_y - size * 1.2, size * 0.5, size * 0.45), leaf, rng,
                 outline=shade(leaf, 0.6), outline_width=2.5, spacing=6.0, wobble_amount=1.5)


def snowflake(ctx, rng, cx, cy, r):
    for k in range(3):
        a = k * math.pi / 3 + rng.uniform(-0.1, 0.1)
        crayon_stroke(ctx, [(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
                      (1.0, 1.0, 1.0), 2.5, rng, passes=1)


def practice_scene(ctx, rng, w, h):
    """Ruled exercise-book paper with doodles in the margin of a lesson."""
    for y in range(64, h, 40):
        crayon_stroke(ctx, [(0, y), (w, y + rng.uniform(-2, 2))], (0.55, 0.72, 0.95), 2.0, rng, passes=1, alpha=0.7)
    crayon_stroke(ctx, [(90, 0), (92, h)], (0.95, 0.45, 0.45), 3.0, rng, passes=1)
    sun(ctx, rng, 820, 170, 60, (0.99, 0.84, 0.2))
    for cx, cy, s in ((300, 150, 60), (600, 300, 45), (250, 480, 40)):
        cloud(ctx, rng, cx, cy, s)
    for _ in range(8):
        star(ctx, rng, rng.uniform(120, w - 40), rng.uniform(320, 620), rng.uniform(10, 18), (0.98, 0.75, 0.3))
    ridge(ctx, rng, w, 860, 120, 4, (0.62, 0.85, 0.5))
    for x in (200, 520, 850):
        tree(ctx, rng, x, 900, 70, (0.4, 0.75, 0.35))


def meadow_scene(ctx, rng, w, h):
    sky(ctx, rng, w, h, (0.45, 0.72, 0.96), (0.80, 0.92, 0.98))
    sun(ctx, rng, 180, 160, 70, (0.99, 0.84, 0.2))
    for cx, cy, s in ((500, 140, 70), (800, 260, 55), (320, 380, 50), (700, 520, 45)):
        cloud(ctx, rng, cx, cy, s)
    ridge(ctx, rng, w, 720, 160, 3, (0.55, 0.78, 0.50))
    ridge(ctx, rng, w, 850, 110, 5, (0.38, 0.68, 0.32))
    for x in (120, 430, 690, 930):
        tree(ctx, rng, x, 905, 80, (0.25, 0.58, 0.25))


def bonus_scene(ctx, rng, w, h):
    sky(ctx, rng, w, h, (0.22, 0.12, 0.40), (0.55, 0.30, 0.60))
    crayon_shape(ctx, ellipse_points(780, 200, 90, 90), (0.99, 0.95, 0.75), rng, outline=(0.8, 0.7, 0.4),
                 outline_width=3.0, spacing=5.0)
    for _ in range(40):
        star(ctx, rng, rng.uniform(20, w - 20), rng.uniform(20, 700), rng.uniform(6, 16), (0.99, 0.85, 0.25))
    ridge(ctx, rng, w, 820, 140, 4, (0.85, 0.55, 0.75))
    ridge(ctx, rng, w, 920, 90, 6, (0.70, 0.40, 0.70))


def canyon_scene(ctx, rng, w, h):
    sky(ctx, rng, w, h, (0.98, 0.60, 0.35), (0.99, 0.88, 0.55))
    sun(ctx, rng, 700, 300, 80, (0.99, 0.75, 0.25))
    ridge(ctx, rng, w, 700, 200, 3, (0.90, 0.55, 0.40), flat_tops=True)
    ridge(ctx, rng, w, 860, 150, 4, (0.80, 0.40, 0.28), flat_tops=True)
    for x in (150, 480, 880):
        crayon_stroke(ctx, [(x, 960), (x, 880)], (0.3, 0.6, 0.35), 14, rng)
        crayon_stroke(ctx, [(x - 22, 930), (x - 22, 905), (x, 905)], (0.3, 0.6, 0.35), 9, rng)
        crayon_stroke(ctx, [(x + 22, 920), (x + 22, 895), (x, 895)], (0.3, 0.6, 0.35), 9, rng)


def ice_scene(ctx, rng, w, h):
    sky(ctx, rng, w, h, (0.62, 0.78, 0.95), (0.90, 0.95, 1.00))
    for k, rgb in enumerate(((0.55, 0.9, 0.7), (0.75, 0.6, 0.95))):
        pts = [(x, 160 + k * 60 + 40 * math.sin(x / 140.0 + k)) for x in range(-20, w + 40, 40)]
        crayon_stroke(ctx, pts, rgb, 26, rng, alpha=0.45)
    ridge(ctx, rng, w, 700, 260, 3, (0.80, 0.88, 0.97))
    ridge(ctx, rng, w, 860, 160, 5, (0.66, 0.78, 0.93))
    for _ in range(45):
        snowflake(ctx, rng, rng.uniform(10, w - 10), rng.uniform(10, h - 10), rng.uniform(5, 11))


def glacier_scene(ctx, rng, w, h):
    """The ice caves of 3-1 under a night sky: dark, so the pale ice ledges stand out against it."""
    ctx.set_source_rgba(0.10, 0.14, 0.32, 0.85)  # a night wash under the scribbles, so no paper shows through
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    sky(ctx, rng, w, h, (0.05, 0.07, 0.22), (0.12, 0.22, 0.40))
    for k, rgb in enumerate(((0.30, 0.95, 0.65), (0.55, 0.45, 0.95), (0.30, 0.75, 0.95))):
        pts = [(x, 140 + k * 70 + 50 * math.sin(x / 170.0 + 2 * k)) for x in range(-20, w + 40, 40)]
        crayon_stroke(ctx, pts, rgb, 30, rng, alpha=0.5)
    for _ in range(40):
        star(ctx, rng, rng.uniform(20, w - 20), rng.uniform(20, 520), rng.uniform(4, 9), (0.95, 0.97, 1.0))
    ridge(ctx, rng, w, 720, 240, 4, (0.18, 0.26, 0.45))
    ridge(ctx, rng, w, 870, 150, 6, (0.10, 0.16, 0.32))


def arena_scene(ctx, rng, w, h):
    sky(ctx, rng, w, h, (0.20, 0.16, 0.40), (0.85, 0.45, 0.50))
    for _ in range(50):
        star(ctx, rng, rng.uniform(20, w - 20), rng.uniform(20, 450), rng.uniform(5, 12), (0.99, 0.9, 0.6))
    for cx, cy, rx in ((600, 420, 120), (1000, 330, 90), (1350, 450, 110), (820, 620, 70)):
        crayon_shape(ctx, [(cx - rx, cy), (cx + rx, cy), (cx + rx * 0.4, cy + rx * 0.9), (cx - rx * 0.3, cy + rx)],
                     (0.45, 0.38, 0.55), rng, outline=(0.25, 0.2, 0.32), outline_width=3.0, spacing=6.0)
    ridge(ctx, rng, w, 950, 160, 6, (0.40, 0.30, 0.50))


SCENES = {"practice": practice_scene, "meadow": meadow_scene, "bonus": bonus_scene,
          "canyon": canyon_scene, "ice": ice_scene, "glacier": glacier_scene, "arena": arena_scene}


def backdrop(name):
    theme = THEMES[name]
    w = ARENA_WIDTH_PX if name == "arena" else SIDE_PX
    h = SIDE_PX
    rng = make_rng(theme.seed + 1)
    canvas = Canvas(w, h, scale=DRAW_SCALE)
    SCENES[name](canvas.ctx, rng, w, h)
    drawing = waxify(canvas.pixels(), seed=theme.seed + 2, amount=0.3)
    picture = composite(paper(w, h, seed=theme.seed + 3), drawing)
    washed = picture[..., :3].astype(np.float32) * (1 - WASH) + np.array(PAPER) * 255.0 * WASH
    picture[..., :3] = np.clip(np.rint(washed), 0, 255).astype(np.uint8)
    return picture


def main():
    names = sys.argv[1:] or sorted(SCENES)
    TEXTURES.mkdir(parents=True, exist_ok=True)
    for name in names:
        target = TEXTURES / f"backdrop_{name}.png"
        save_png(str(target), backdrop(name), palette=True)
        print(f"wrote {target.relative_to(HERE.parents[1])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
