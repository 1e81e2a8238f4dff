"""Full-screen pictures (800 x 600): title, prompt, backgrounds, overlays, loading,
the two splash logos and the level-start wipe."""
import math

import numpy as np

from crayon import (BLACK, BLUE, GREEN, ORANGE, PAPER, PINK, PURPLE, RED, SKY, YELLOW, Canvas, composite,
                    crayon_shape, crayon_stroke, crayon_text, ellipse_points, grain, hatch_fill, make_rng, paper,
                    rect_points,
                    scribble, shade, waxify, wobble)
from pic_bebo import fluffy_outline
from pic_hero import Pose
from scene_kit import arrow_shape, big_bebo, big_hero, hills, key_cap, logo, sparkle, sun
from sheet_kit import save_texture

W, H = 800, 600


def on_paper(canvas, seed, tint=PAPER, wax=0.3):
    layer = waxify(canvas.pixels(), seed, amount=wax)
    return composite(paper(canvas.width, canvas.height, seed, tint=tint), layer)


# ---------------------------------------------------------------- title


def make_main_menu():
    canvas = Canvas(W, H, scale=2)
    ctx = canvas.ctx
    rng = make_rng(6000)
    scribble(ctx, 0, 0, W, 330, SKY, rng, width=6.0, alpha=0.3, density=1.1)
    sun(ctx, 80, 70, 34, rng)
    for cx, cy in ((250, 230), (700, 240)):  # clouds
        crayon_shape(ctx, fluffy_outline(cx, cy, 50, 18, bumps=9, depth=5), (1, 1, 1), rng,
                     outline=shade(SKY, 0.7), outline_width=2)
    hills(ctx, W, 420, rng, colour=(0.55, 0.80, 0.35), amplitude=26, period=420, phase=1.0)
    hills(ctx, W, 500, rng, colour=GREEN, amplitude=16, period=300, phase=2.2)
    logo(ctx, 420, 150, 104, rng)
    crayon_text(ctx, "a crayon's dash across the page", 430, 200, 26, (0.3, 0.25, 0.35), anchor="centre", rng=rng)
    for x, y, c in ((120, 120, YELLOW), (735, 95, PINK), (700, 175, YELLOW)):
        sparkle(ctx, x, y, 9, c, rng)
    big_hero(ctx, 70, 276, 2.6, make_rng(6001), Pose(arms=(0.4, 2.4), look=(0.5, -0.3), mouth="o"))
    big_bebo(ctx, 220, 470, 1.1, (0.95, 0.35, 0.35), make_rng(6002))
    big_bebo(ctx, 680, 360, 0.8, (0.35, 0.55, 0.95), make_rng(6003))
    crayon_shape(ctx, rect_points(230, 420, 40, 40), (0.9, 0.9, 0.95), rng, outline=(0.4, 0.4, 0.45))
    return save_texture("main_menu.png", on_paper(canvas, 60), palette=True)


# ---------------------------------------------------------------- prompt


def prompt_line(ctx, y, text, rng, size=24):
    crayon_text(ctx, text, 270, y, size, (0.15, 0.12, 0.2), rng=rng)


def make_prompt():
    canvas = Canvas(W, H, scale=2)
    ctx = canvas.ctx
    rng = make_rng(6100)
    scribble(ctx, 0, 0, W, 90, YELLOW, rng, width=7.0, alpha=0.35, density=1.0)
    crayon_text(ctx, "How to play", W / 2, 62, 50, BLUE, anchor="centre", outline=(1, 1, 1), rng=rng)
    crayon_stroke(ctx, [(250, 78), (400, 84), (550, 76)], RED, 3.5, rng)
    key_cap(ctx, 40, 110, 44, 44, "A", rng)
    key_cap(ctx, 90, 110, 44, 44, "D", rng)
    key_cap(ctx, 150, 110, 44, 44, "", rng, arrow=(-1, 0))
    key_cap(ctx, 200, 110, 44, 44, "", rng, arrow=(1, 0))
    prompt_line(ctx, 141, "run left and right", rng)
    key_cap(ctx, 40, 176, 44, 44, "W", rng)
    key_cap(ctx, 90, 176, 70, 44, "SPACE", rng, size=15)
    key_cap(ctx, 166, 176, 44, 44, "", rng, arrow=(0, -1))
    prompt_line(ctx, 207, "jump", rng)
    mouse(ctx, 70, 240, rng)
    crayon_shape(ctx, rect_points(150, 252, 40, 40), (0.92, 0.92, 0.96), rng, outline=(0.35, 0.35, 0.4))
    arrow_shape(ctx, 128, 272, 12, (1, 0), BLACK, rng, width=2.5)
    prompt_line(ctx, 268, "hold the left button to draw a block", rng)
    prompt_line(ctx, 296, "your crayon at the top shows what is left", rng, size=20)
    big_bebo(ctx, 60, 318, 0.95, (0.95, 0.4, 0.3), make_rng(6101))
    big_bebo(ctx, 140, 318, 0.95, (0.3, 0.6, 0.95), make_rng(6102))
    prompt_line(ctx, 350, "collect every Bebo, then reach the exit", rng)
    prompt_line(ctx, 380, "before the time runs out!", rng)
    key_cap(ctx, 120, 530, 60, 40, "ESC", rng, size=17)
    crayon_text(ctx, "pause", 190, 559, 22, (0.25, 0.2, 0.3), rng=rng)
    key_cap(ctx, 480, 530, 84, 40, "ENTER", rng, size=17)
    crayon_text(ctx, "skip the practice", 574, 559, 22, (0.25, 0.2, 0.3), rng=rng)
    crayon_text(ctx, "Ready?", 385, 437, 26, RED, anchor="centre", rng=rng)
    return save_texture("prompt_screen.png", on_paper(canvas, 61), palette=True)


def mouse(ctx, x, y, rng):
    body = [(x, y + 18), (x + 6, y + 4), (x + 20, y), (x + 34, y + 4), (x + 40, y + 18), (x + 38, y + 46),
            (x + 20, y + 56), (x + 2, y + 46)]
    crayon_shape(ctx, body, (0.92, 0.92, 0.94), rng, outline=BLACK, outline_width=2.0)
    crayon_shape(ctx, [(x + 2, y + 20), (x + 6, y + 5), (x + 19, y + 1), (x + 19, y + 20)], RED, rng,
                 outline=BLACK, outline_width=1.6)
    crayon_stroke(ctx, [(x + 20, y), (x + 20, y - 14), (x + 30, y - 22)], BLACK, 2.0, rng)


# ---------------------------------------------------------------- backgrounds and overlays


def make_blue_back():
    canvas = Canvas(W, H, scale=1)
    ctx = canvas.ctx
    rng = make_rng(6200)
    sheet = rect_points(-10, -10, W + 20, H + 20)
    for angle, colour, alpha in ((0.45, (0.35, 0.55, 0.92), 0.35), (-0.5, (0.50, 0.72, 0.98), 0.3),
                                 (1.2, (0.28, 0.45, 0.85), 0.15)):
        hatch_fill(ctx, sheet, colour, rng, spacing=4.5, angle=angle, width=4.0, alpha=alpha)
    for i in range(14):  # a few stars doodled in the corners
        x = rng.uniform(20, W - 20)
        y = rng.choice([rng.uniform(15, 90), rng.uniform(520, 585)])
        sparkle(ctx, x, y, rng.uniform(4, 8), (0.98, 0.95, 0.75), rng, alpha=0.8)
    return save_texture("blue_back.png", on_paper(canvas, 62, tint=(0.70, 0.82, 0.98), wax=0.25), palette=True)


def overlay(rgb, alpha, seed, wash):
    """A translucent crayon wash over the whole screen."""
    g = grain(W, H, seed, feature=1.2, octaves=((1.0, 1.0), (12.0, 0.6)))
    canvas = Canvas(W, H, scale=1)
    hatch_fill(canvas.ctx, rect_points(-10, -10, W + 20, H + 20), (1, 1, 1), make_rng(seed), spacing=4.0,
               angle=0.5, width=3.0, alpha=0.8)
    strokes = canvas.pixels()[..., 3].astype(np.float32) / 255.0
    a = alpha * (1.0 - wash + wash * (0.5 * strokes + 0.5 * g))
    out = np.zeros((H, W, 4), np.uint8)
    out[..., :3] = (np.array(rgb) * 255).astype(np.uint8)
    out[..., :3] = np.clip(out[..., :3] * (0.9 + 0.2 * g[..., None]), 0, 255)
    out[..., 3] = np.clip(a * 255, 0, 255).astype(np.uint8)
    return out


def make_overlays():
    purple = overlay((0.50, 0.22, 0.66), 0.38, 63, 0.5)
    pause = overlay((0.12, 0.08, 0.22), 0.62, 64, 0.35)
    return [save_texture("transparent_purple.png", purple, palette=True),
            save_texture("pauselayer.png", pause, palette=True)]


def make_loading():
    canvas = Canvas(W, H, scale=2)
    ctx = canvas.ctx
    rng = make_rng(6300)
    scribble(ctx, 0, 0, W, H, (0.98, 0.86, 0.45), rng, width=8.0, alpha=0.25, density=0.8)
    crayon_text(ctx, "Loading...", W / 2, 300, 72, PURPLE, anchor="centre", outline=(1, 1, 1), rng=rng)
    crayon_text(ctx, "sharpening the crayons", W / 2, 350, 26, (0.3, 0.25, 0.35), anchor="centre", rng=rng)
    pts = [(180 + i * 12, 440 + 14 * math.sin(i * 0.7)) for i in range(32)]
    crayon_stroke(ctx, pts, ORANGE, 5.0, rng, passes=3)
    big_hero(ctx, 560, 330, 1.6, make_rng(6301), Pose(lean=0.5, arms=(0.8, 1.9), look=(0.9, 0.5)))
    return save_texture("loading.png", on_paper(canvas, 65), palette=True)


# ---------------------------------------------------------------- splash


def make_studio_mark():
    """1024 x 1024, seen through an 800 x 600 window at x 110, sliding to y 149."""
    canvas = Canvas(1024, 1024, scale=1)
    ctx = canvas.ctx
    rng = make_rng(6400)
    cx, cy = 510, 290
    crayon_shape(ctx, ellipse_points(cx, cy, 96, 96), (0.99, 0.90, 0.45), rng, outline=ORANGE, outline_width=4,
                 spacing=3.5)
    line = [(cx - 70 + i * 10, cy + 18 * math.sin(i * 0.9)) for i in range(15)]
    for offset, colour in ((-26, RED), (0, BLUE), (26, GREEN)):
        crayon_stroke(ctx, [(x, y + offset) for x, y in line], colour, 7.0, rng, passes=3)
    crayon_text(ctx, "WOBBLELINE", cx, cy + 160, 64, (0.2, 0.16, 0.26), anchor="centre", rng=rng)
    crayon_text(ctx, "studio", cx, cy + 200, 34, (0.45, 0.35, 0.5), anchor="centre", rng=rng)
    crayon_stroke(ctx, [(cx - 170, cy + 218), (cx, cy + 224), (cx + 170, cy + 216)], ORANGE, 3.0, rng)
    return save_texture("zn2.png", on_paper(canvas, 66), palette=True)


def make_game_logo():
    """1024 x 256 with the logo in its left 800 pixels, slid in over the studio page."""
    canvas = Canvas(1024, 256, scale=2)
    ctx = canvas.ctx
    rng = make_rng(6500)
    logo(ctx, 430, 150, 120, rng)
    crayon_text(ctx, "draw your own way", 430, 210, 30, (0.3, 0.25, 0.35), anchor="centre", rng=rng)
    big_hero(ctx, 20, 40, 2.0, make_rng(6501), Pose(arms=(2.4, 2.4), look=(0.5, -0.5), mouth="o"))
    for x, y, c in ((110, 40, YELLOW), (745, 50, PINK), (770, 150, YELLOW), (690, 210, SKY)):
        sparkle(ctx, x, y, 10, c, rng)
    return save_texture("vklogo.png", waxify(canvas.pixels(), 67, amount=0.25))


def make_wipe():
    """1024 x 1024 crayon sheet; six copies cover the view, each with a ragged edge."""
    canvas = Canvas(1024, 1024, scale=1)
    ctx = canvas.ctx
    rng = make_rng(6600)
    edge = wobble(rect_points(14, 14, 996, 996), rng, amount=5.0, step=24.0)
    crayon_shape(ctx, edge, (0.30, 0.20, 0.55), rng, outline=(0.16, 0.10, 0.32), outline_width=6.0,
                 hatch=(0.42, 0.30, 0.68), hatch_alpha=0.6, spacing=5.0, base_alpha=1.0, wobble_amount=2.0)
    for colour in (PINK, YELLOW, SKY):
        for _ in range(6):
            x, y = rng.uniform(80, 940), rng.uniform(80, 940)
            sparkle(ctx, x, y, rng.uniform(8, 16), colour, rng, alpha=0.7)
    return save_texture("wipe.png", canvas.pixels(), palette=True)  # no wax gaps: it must hide the view


def make_all():
    made = [make_main_menu(), make_prompt(), make_blue_back()]
    made += make_overlays()
    made += [make_loading(), make_studio_mark(), make_game_logo(), make_wipe()]
    return made

