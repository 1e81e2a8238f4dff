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
    # Enter starts the practice on this screen; the line tells what it does once the practice runs.
    key_cap(ctx, 380, 530, 84, 40, "ENTER", rng, size=17)
    crayon_text(ctx, "in the practice: skip it", 474, 559, 22, (0.25, 0.2, 0.3), rng=rng)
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


# Where the screens drawn on these backgrounds put their texts, so that each text stands on a tone it reads on:
# light orange titles and white names on deep blue, the options screen's black labels on pale night clouds, and
# the legal line, black on the options screen and white on the win screen, on a strip whose tone is as far from
# both as it can be.
DEEP = (0.10, 0.13, 0.33)
CLOUD = (0.64, 0.68, 0.82)
# Each cloud is a bunch of round lobes (x, y, radius). The first holds "Music Volume" and "Effects Volume", whose
# right-aligned box ends at x 175, left of the "-" buttons at x 190; the second holds "Audio:"; the third keeps
# the sky in balance.
CLOUDS = (
    ((150, 180, 38), (150, 228, 38), (100, 160, 34), (45, 158, 38), (-5, 170, 40), (100, 250, 30), (45, 252, 34),
     (-5, 240, 40), (70, 205, 62)),
    ((160, 121, 20), (185, 106, 24), (215, 99, 26), (243, 109, 22), (262, 124, 15), (205, 124, 26)),
    ((660, 140, 22), (690, 124, 28), (725, 130, 24), (750, 142, 16), (700, 146, 20)),
)
LEGAL_STRIP_TOP = 578
LEGAL_GREY = 117  # relative luminance 0.178: 4.56:1 against black and 4.57:1 against white
TROPHY_SPOT = (690, 470)  # lower right: clear of every text of the win, options and credits screens


def rim_runs(lobes, inset=0.0, start=0.0, sweep=360.0, margin=0.0, step=3.0):
    """Runs of points along the rims of the lobes, `inset` inwards, where no other lobe covers the rim
    (with `margin` to spare); angles in degrees, clockwise on screen from the right."""
    for lobe in lobes:
        x, y, r = lobe
        count = max(4, int(math.radians(sweep) * r / step))
        run = []
        for i in range(count + 1):
            a = math.radians(start + sweep * i / count)
            rim = (x + r * math.cos(a), y + r * math.sin(a))
            if all(math.hypot(rim[0] - ox, rim[1] - oy) >= orad + margin for ox, oy, orad in lobes if
                   (ox, oy, orad) != lobe):
                run.append((x + (r - inset) * math.cos(a), y + (r - inset) * math.sin(a)))
                continue
            if len(run) > 1:
                yield run
            run = []
        if len(run) > 1:
            yield run


def night_cloud(ctx, lobes, rng):
    ctx.new_path()
    for x, y, r in lobes:
        ctx.new_sub_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*CLOUD, 1.0)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    left, top = min(x - r for x, _, r in lobes), min(y - r for _, y, r in lobes)
    right, bottom = max(x + r for x, _, r in lobes), max(y + r for _, y, r in lobes)
    hatch_fill(ctx, rect_points(left, top, right - left, bottom - top), shade(CLOUD, 1.12), rng, spacing=3.5,
               alpha=0.35)
    ctx.restore()
    for arc in rim_runs(lobes, inset=4.0, start=205.0, sweep=130.0, margin=3.0):  # moonlight on the upper rims
        crayon_stroke(ctx, arc, shade(CLOUD, 1.4), 2.0, rng, passes=1, alpha=0.7)
    for arc in rim_runs(lobes):
        crayon_stroke(ctx, arc, (0.30, 0.33, 0.52), 2.5, rng)


def trophy(ctx, cx, cy, rng):
    cup = [(cx - 46, cy - 70), (cx + 46, cy - 70), (cx + 38, cy - 30), (cx + 16, cy - 6), (cx + 8, cy + 14),
           (cx - 8, cy + 14), (cx - 16, cy - 6), (cx - 38, cy - 30)]
    for side in (-1, 1):
        handle = ellipse_points(cx + side * 50, cy - 50, 16, 18)
        crayon_stroke(ctx, handle, (0.98, 0.78, 0.20), 6.0, rng, closed=True, passes=2)
    crayon_shape(ctx, [(cx - 10, cy + 12), (cx + 10, cy + 12), (cx + 14, cy + 38), (cx - 14, cy + 38)],
                 (0.93, 0.66, 0.14), rng, outline=(0.45, 0.28, 0.05), outline_width=2.0)
    crayon_shape(ctx, rect_points(cx - 40, cy + 38, 80, 22), (0.55, 0.32, 0.16), rng, outline=(0.25, 0.14, 0.06),
                 outline_width=2.0)
    crayon_shape(ctx, cup, (0.99, 0.82, 0.22), rng, outline=(0.50, 0.32, 0.05), outline_width=2.6,
                 hatch=(0.95, 0.62, 0.10), spacing=3.0)
    crayon_stroke(ctx, [(cx - 28, cy - 60), (cx - 24, cy - 34)], (1, 0.97, 0.8), 4.0, rng, passes=1)
    sparkle(ctx, cx + 40, cy - 86, 9, (1.0, 0.95, 0.6), rng)
    sparkle(ctx, cx - 54, cy - 20, 7, (1.0, 0.95, 0.6), rng)


def blue_back(scenery):
    """The menu background; `scenery` adds the clouds and the trophy, which the purple overlay hides again."""
    canvas = Canvas(W, H, scale=1)
    ctx = canvas.ctx
    rng = make_rng(6200)
    sheet = rect_points(-10, -10, W + 20, H + 20)
    for angle, colour, alpha in ((0.45, (0.16, 0.22, 0.50), 0.45), (-0.5, (0.08, 0.12, 0.30), 0.35),
                                 (1.2, (0.22, 0.18, 0.48), 0.2)):
        hatch_fill(ctx, sheet, colour, rng, spacing=4.5, angle=angle, width=4.0, alpha=alpha)
    for i in range(14):  # a few stars doodled along the top
        sparkle(ctx, rng.uniform(20, W - 20), rng.uniform(12, 30), rng.uniform(4, 7), (0.98, 0.92, 0.6), rng,
                alpha=0.8)
    if scenery:
        scenery_rng = make_rng(6210)
        for lobes in CLOUDS:
            night_cloud(ctx, lobes, scenery_rng)
        trophy(ctx, *TROPHY_SPOT, scenery_rng)
    picture = on_paper(canvas, 62, tint=DEEP, wax=0.15)
    strip = picture[LEGAL_STRIP_TOP:]
    tooth = grain(W, H - LEGAL_STRIP_TOP, 68, feature=1.0)
    strip[..., :3] = (LEGAL_GREY + np.rint(tooth[..., None] - 0.5)).astype(np.uint8)  # a one-step paper tooth
    edge = [(x, LEGAL_STRIP_TOP + 2 * math.sin(x * 0.05)) for x in range(0, W + 1, 8)]
    line = Canvas(W, H, scale=1)
    crayon_stroke(line.ctx, edge, (0.35, 0.35, 0.40), 2.5, rng, passes=2)
    return composite(picture, line.pixels())


def broken_crayon(ctx, cx, cy, rng):
    for dx, tilt, tip in ((-34, 0.5, True), (30, -0.35, False)):
        ctx.save()
        ctx.translate(cx + dx, cy + 10)
        ctx.rotate(tilt)
        crayon_shape(ctx, [(-13, -30), (13, -30), (11 + (0 if tip else 3), 30), (-11, 26), (-4, 32)], BLUE, rng,
                     outline=(0.05, 0.08, 0.25), outline_width=2.2)
        if tip:
            crayon_shape(ctx, [(-13, -30), (13, -30), (3, -52), (-3, -52)], SKY, rng,
                         outline=(0.05, 0.08, 0.25), outline_width=2.0)
        crayon_stroke(ctx, [(-12, -10), (12, -10)], (0.9, 0.9, 1.0), 2.0, rng, passes=1)
        ctx.restore()
    for k in range(5):
        x = cx - 8 + rng.uniform(-10, 10)
        crayon_stroke(ctx, [(x, cy + 44), (x + rng.uniform(-4, 4), cy + 40)], SKY, 3.0, rng, passes=1)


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


def make_menu_backgrounds():
    """`blue_back.png` (win, options; under the overlay on the lose and credits screens) and
    `transparent_purple.png`, which also paints over the clouds and the trophy exactly the night the background
    shows around them: the credits' names run where the clouds are, and the lose screen has its broken crayon."""
    plain, scenic = blue_back(scenery=False), blue_back(scenery=True)
    purple = overlay((0.30, 0.10, 0.42), 0.45, 63, 0.3)
    scenery = np.any(plain != scenic, axis=-1)
    purple[scenery] = composite(plain, purple)[scenery]
    sad = Canvas(W, H, scale=1)
    broken_crayon(sad.ctx, *TROPHY_SPOT, make_rng(6250))
    purple = composite(purple, sad.pixels())
    return [save_texture("blue_back.png", scenic, palette=True),
            save_texture("transparent_purple.png", purple, palette=True)]


# The pause menu's texts and buttons stand on a dark card, so the three buttons read as a menu and not as more of
# the level's ledges; around the card the level stays visible under the wash.
PAUSE_CARD = (288, 68, 224, 404)  # x, y, width, height: "PAUSE" from y 86 (arena) or 100, the buttons to y 450
PAUSE_CARD_FILL = (0.12, 0.09, 0.22)
PAUSE_CARD_EDGE = (0.95, 0.92, 0.80)  # chalky cream, well apart from the title's light orange


def make_pause_layer():
    wash = overlay((0.05, 0.03, 0.10), 0.72, 64, 0.12)
    canvas = Canvas(W, H, scale=1)
    ctx = canvas.ctx
    rng = make_rng(6260)
    x, y, w, h = PAUSE_CARD
    crayon_shape(ctx, rect_points(x + 7, y + 8, w, h), (0.0, 0.0, 0.0), rng, outline=None, base_alpha=0.45,
                 hatch_alpha=0.2, wobble_amount=1.0)  # its shadow on the level
    crayon_shape(ctx, rect_points(x, y, w, h), PAUSE_CARD_FILL, rng, outline=PAUSE_CARD_EDGE, outline_width=3.0,
                 base_alpha=0.97, hatch=shade(PAUSE_CARD_FILL, 1.12), hatch_alpha=0.5, spacing=3.5,
                 wobble_amount=1.0)
    crayon_stroke(ctx, wobble(rect_points(x + 8, y + 8, w - 16, h - 16), rng, amount=0.8), (0.97, 0.55, 0.2), 1.6,
                  rng, closed=True, passes=1, alpha=0.7)
    for corner in (x + 4, x + w - 4):  # taped onto the page
        ctx.save()
        ctx.translate(corner, y + 2)
        ctx.rotate(0.6 if corner < x + w / 2 else -0.6)
        crayon_shape(ctx, rect_points(-16, -7, 32, 13), (0.93, 0.88, 0.65), rng, outline=None, base_alpha=0.8,
                     hatch_alpha=0.3, wobble_amount=0.3)
        ctx.restore()
    return save_texture("pauselayer.png", composite(wash, waxify(canvas.pixels(), 69, amount=0.1)), palette=True)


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
    made = [make_main_menu(), make_prompt()] + make_menu_backgrounds() + [make_pause_layer()]
    made += [make_loading(), make_studio_mark(), make_game_logo(), make_wipe()]
    return made

