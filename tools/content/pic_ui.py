"""Small interface pictures: buttons, HUD atlas, block gauge, cursor, volume bar,
particles, drawn and breakable blocks, and the window icon."""
import math

import numpy as np

from crayon import (BLACK, BLUE, GREEN, ORANGE, PURPLE, RED, SKY, WHITE, YELLOW, Canvas, crayon_shape,
                    crayon_stroke, crayon_text, ellipse_points, grain, hatch_fill, make_rng, rect_points,
                    shade, trace, waxify, wobble)
from sheet_kit import INK, LIGHT, MID, eye, save_texture

BUTTON_STATES = [  # fill, hatch, press offset in pixels
    ((0.99, 0.93, 0.62), (0.97, 0.80, 0.35), 0.0),
    ((1.00, 0.82, 0.38), (0.98, 0.62, 0.20), 0.0),
    ((0.93, 0.66, 0.30), (0.80, 0.48, 0.16), 2.0),
]


def button(ctx, rng, x, y, w, h, state):
    """One button face; the game writes the label over its middle."""
    fill, hatch, press = BUTTON_STATES[state]
    inset = 3.0
    if press == 0.0:  # a crayon shadow under a raised button
        crayon_shape(ctx, rect_points(x + inset + 2, y + inset + 3, w - 2 * inset - 1, h - 2 * inset - 2),
                     (0.45, 0.40, 0.40), rng, outline=None, base_alpha=0.35, hatch_alpha=0.2, wobble_amount=0.5)
    box = rect_points(x + inset + press * 0.5, y + inset + press, w - 2 * inset - 2, h - 2 * inset - 3)
    crayon_shape(ctx, box, fill, rng, outline=(0.25, 0.2, 0.22), outline_width=2.0, hatch=hatch,
                 hatch_alpha=0.45, spacing=2.6, wobble_amount=0.6)


def make_buttons():
    made = []
    for name, size in (("button01.png", (150, 50)), ("button03.png", (50, 50))):
        w, h = size
        canvas = Canvas(256 if w > 64 else 64, 256)
        for state in range(3):
            button(canvas.ctx, make_rng(5000 + state + w), 0, state * h, w, h, state)
        made.append(save_texture(name, waxify(canvas.pixels(), 18, amount=0.2)))
    return made


# ---------------------------------------------------------------- HUD atlas

GAUGE_FRAME = (0, 83, 200, 130)  # x, y, w, h of the frame inside the HUD atlas
GAUGE_BOX = (28, 2, 138, 40)  # the box around the crayon, relative to the frame's corner


def hud_strip(ctx, rng):
    """Near-black crayon band, ragged at the bottom: the game draws it at 60 % opacity, so white text on it
    still reads over the palest level."""
    top = [(0, 0), (1024, 0)]
    bottom = [(1024 - i * 16, 41 + 3 * math.sin(i * 1.3) + rng.uniform(-1.5, 1.5)) for i in range(65)]
    course = top + bottom
    ctx.set_source_rgba(0.04, 0.03, 0.08, 1.0)
    trace(ctx, course, closed=True)
    ctx.fill()
    hatch_fill(ctx, course, (0.12, 0.10, 0.24), rng, spacing=3.0, alpha=0.5, angle=0.35)
    crayon_stroke(ctx, bottom[1:-1], YELLOW, 2.0, rng, passes=2)


def life_icon(ctx, rng):
    """A tiny crayon head: the hero's tip and eyes, within the left 26 of its 34 x 33 pixels, so that the
    fifth life, drawn 32 pixels after the fourth, ends clear of the score beside it."""
    crayon_shape(ctx, [(3, 31), (23, 31), (23, 14), (18, 5), (8, 5), (3, 14)], LIGHT, rng, outline=INK,
                 outline_width=1.4, hatch=MID, wobble_amount=0.3, spacing=1.8)
    for x in (10, 17):
        eye(ctx, x, 20, 3.0, look=(0.5, 0.0), rng=rng)
    crayon_stroke(ctx, [(10, 26), (13.5, 28), (17, 26)], BLACK, 1.1, rng, passes=1, jitter=0.1)


def gauge_frame(ctx, rng):
    bx, by, bw, bh = GAUGE_BOX
    crayon_stroke(ctx, rect_points(bx, by, bw, bh), (0.98, 0.95, 0.85), 3.0, rng, closed=True, passes=2)
    crayon_stroke(ctx, rect_points(bx - 1.5, by - 1.5, bw + 3, bh + 3), (0.25, 0.2, 0.3), 1.2, rng,
                  closed=True, passes=1)
    for i in range(1, 5):  # quarter marks along the bottom
        x = bx + bw * i / 5
        crayon_stroke(ctx, [(x, by + bh - 5), (x, by + bh)], (0.98, 0.95, 0.85), 1.5, rng, passes=1)


def make_hud():
    canvas = Canvas(1024, 1024, scale=2)
    rng = make_rng(5100)
    hud_strip(canvas.ctx, rng)
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(0, 50)
    life_icon(ctx, rng)
    ctx.restore()
    ctx.save()
    ctx.translate(GAUGE_FRAME[0], GAUGE_FRAME[1])
    gauge_frame(ctx, rng)
    ctx.restore()
    return save_texture("hud.png", waxify(canvas.pixels(), 19, amount=0.2))


def make_gauge():
    """The block gauge: a horizontal crayon, tip to the right, 128 x 32 (drawn at 530, 5)."""
    canvas = Canvas(128, 32)
    rng = make_rng(5200)
    ctx = canvas.ctx
    crayon_shape(ctx, [(2, 6), (100, 6), (100, 28), (2, 28)], (0.97, 0.97, 0.97), rng, outline=INK,
                 outline_width=1.5, hatch=(0.85, 0.85, 0.87), wobble_amount=0.3)
    crayon_shape(ctx, [(100, 6), (116, 12), (125, 16), (125, 18), (116, 22), (100, 28)], MID, rng,
                 outline=INK, outline_width=1.4, wobble_amount=0.3)
    for x in (14.0, 88.0):
        zig = [(x + (1.5 if i % 2 else -1.5), 6 + i * 2.75) for i in range(9)]
        crayon_stroke(ctx, zig, INK, 1.0, rng, passes=1, jitter=0.1)
    # near-black letters: the game tints the gauge in the player's colour, and dark stays dark under any tint
    crayon_text(ctx, "BLOCKS", 51, 22, 13, (0.05, 0.05, 0.07), anchor="centre")
    return save_texture("crayongauge.png", waxify(canvas.pixels(), 20, amount=0.2))


# ---------------------------------------------------------------- cursor, volume bar


def make_cursor():
    """64 x 32: a crayon tip pointing at the top-left corner, then a 'no' mark."""
    canvas = Canvas(64, 32)
    ctx = canvas.ctx
    rng = make_rng(5300)
    ctx.save()
    ctx.translate(1, 1)
    ctx.rotate(-math.pi / 4)
    crayon_shape(ctx, [(-5, 14), (5, 14), (5, 42), (-5, 42)], (0.98, 0.98, 0.98), rng, outline=BLACK,
                 outline_width=1.4, hatch=(0.8, 0.8, 0.82), wobble_amount=0.2, spacing=1.6)
    crayon_shape(ctx, [(0, 0), (5, 14), (-5, 14)], (0.88, 0.88, 0.9), rng, outline=BLACK,
                 outline_width=1.3, wobble_amount=0.1)
    ctx.restore()
    ring = ellipse_points(48, 16, 11, 11)
    crayon_stroke(ctx, ring, RED, 3.2, rng, closed=True, passes=2, jitter=0.3)
    crayon_stroke(ctx, [(40, 24), (56, 8)], RED, 3.2, rng, passes=2, jitter=0.3)
    return save_texture("newer_cursor.png", canvas.pixels())


def make_volume_bar():
    """256 x 256 whose region x 150-256, y 200-230 is the options screen's volume bar."""
    canvas = Canvas(256, 256)
    ctx = canvas.ctx
    rng = make_rng(5400)
    steps = [GREEN, (0.55, 0.78, 0.2), YELLOW, ORANGE, RED]
    for i, colour in enumerate(steps):
        x = 152 + i * 20.4
        crayon_shape(ctx, rect_points(x, 214 - i * 2.5, 18.4, 14 + i * 2.5), colour, rng, outline=shade(colour, 0.55),
                     outline_width=1.2, wobble_amount=0.3, spacing=1.8)
    return save_texture("sample butt.png", waxify(canvas.pixels(), 21, amount=0.2))


# ---------------------------------------------------------------- particles and blocks


def make_particles():
    """particle01: a waxy dot in a dark crayon ring (16 x 16); particle02: a flame lick (32 x 32), mostly a faint glow.

    The dot takes the tint and the ring stays dark under any tint, so a fountain reads on pale and on
    bright ground alike."""
    made = []
    y, x = np.mgrid[0:16, 0:16].astype(np.float32) + 0.5
    r = np.hypot(x - 8, y - 8) / 8
    tooth = 0.85 + 0.15 * grain(16, 16, 5, feature=0.8)
    ring = np.clip((r - 0.42) * 8.0, 0.0, 1.0)  # 0 in the dot, 1 in the ring
    rgba = np.zeros((16, 16, 4), np.uint8)
    rgba[..., :3] = np.clip(255 * (1.0 - 0.86 * ring), 0, 255).astype(np.uint8)[..., None]
    alpha = np.clip((1.0 - r) * 4.0, 0.0, 1.0) * tooth
    rgba[..., 3] = np.clip(alpha * 255, 0, 255).astype(np.uint8)
    made.append(save_texture("particle01.png", rgba))
    canvas = Canvas(32, 32)
    ctx = canvas.ctx
    rng = make_rng(5500)
    # The fire aura stacks a hundred of these around the player. A faint glow with a small dense core keeps the
    # flames thick only where young licks pile up at the foot; a fading lick shrinks to its core and vanishes, so
    # the player's face and the enemies nearby show through the plume.
    crayon_shape(ctx, flame_lick(16, 19, 0.9), (1.0, 1.0, 1.0), rng, outline=None, hatch=(0.85, 0.85, 0.85),
                 hatch_alpha=0.09, base_alpha=0.15, wobble_amount=0.5)
    crayon_shape(ctx, flame_lick(16, 19, 0.4), WHITE, rng, outline=None, base_alpha=0.75, hatch_alpha=0.2,
                 wobble_amount=0.3)
    made.append(save_texture("particle02.png", waxify(canvas.pixels(), 22, amount=0.25)))
    return made


def flame_lick(cx, cy, scale):
    """A flame's outline about its middle (cx, cy); at scale 1 it is 12 pixels wide and 18 tall."""
    outline = [(0, -11), (3, -5), (6, 0), (5, 5), (0, 7), (-5, 5), (-6, 0), (-3, -5)]
    return [(cx + x * scale, cy + y * scale) for x, y in outline]


def drawn_block(ctx, rng, fade):
    """The block the player draws; `fade` 0..1 erases it stroke by stroke."""
    box = rect_points(2, 2, 28, 28)
    course = wobble(box, rng, amount=0.4, step=3.0)
    alpha = 1.0 - 0.8 * fade
    ctx.set_source_rgba(0.97, 0.97, 0.97, 0.7 * alpha)
    trace(ctx, course)
    ctx.fill()
    hatch_fill(ctx, course, (0.82, 0.82, 0.84), rng, spacing=2.4 + 3 * fade, alpha=0.6 * alpha)
    crayon_stroke(ctx, course, (0.42, 0.42, 0.45), 1.8 - fade, rng, closed=True, alpha=0.95 * alpha)


def erase_holes(rgba, seed, fade):
    if fade == 0:
        return rgba
    g = grain(rgba.shape[1], rgba.shape[0], seed, feature=1.6)
    keep = np.clip((g - fade * 0.9) * 4.0, 0.0, 1.0)
    out = rgba.copy()
    out[..., 3] = (rgba[..., 3] * keep).astype(np.uint8)
    return out


def make_fading_block():
    frames = []
    for i in range(6):
        canvas = Canvas(32, 32)
        fade = i / 5.0
        drawn_block(canvas.ctx, make_rng(5600 + i), fade)
        frames.append(erase_holes(waxify(canvas.pixels(), 23 + i, amount=0.2), 40 + i, fade))
    sheet = np.zeros((32, 256, 4), np.uint8)  # six frames in a power-of-two strip
    for i, f in enumerate(frames):
        sheet[:, i * 32:(i + 1) * 32] = f
    return save_texture("fading_block.png", sheet)


def make_breakable_block():
    canvas = Canvas(32, 32)
    ctx = canvas.ctx
    rng = make_rng(5700)
    crayon_shape(ctx, rect_points(1, 2, 30, 28), (0.80, 0.55, 0.33), rng, outline=(0.35, 0.2, 0.1),
                 outline_width=1.6, hatch=(0.62, 0.38, 0.2), wobble_amount=0.4, spacing=2.0)
    for pts in ([(16, 2), (14, 10), (18, 16), (15, 24)], [(18, 16), (26, 20)], [(14, 10), (6, 12)]):
        crayon_stroke(ctx, pts, (0.3, 0.16, 0.08), 1.2, rng, passes=1, jitter=0.2)
    return save_texture("breakable_blocks.png", waxify(canvas.pixels(), 24, amount=0.2))


ICON_SEED = 5800
ICON_SIZE = 64  # the art's own units; desktop icon sizes scale it


def draw_icon(ctx, rng):
    """The crayon hero on a sun with three sparkles, in 64 x 64 units."""
    crayon_shape(ctx, ellipse_points(32, 32, 30, 30), YELLOW, rng, outline=ORANGE, outline_width=2.2,
                 wobble_amount=0.5)
    ctx.save()
    ctx.translate(32, 34)
    ctx.rotate(0.35)
    crayon_shape(ctx, [(-9, -6), (9, -6), (9, 24), (-9, 24)], BLUE, rng, outline=BLACK, outline_width=1.8,
                 wobble_amount=0.3)
    crayon_shape(ctx, [(-9, -6), (9, -6), (2, -22), (-2, -22)], SKY, rng, outline=BLACK, outline_width=1.6,
                 wobble_amount=0.2)
    for x in (-3.5, 3.5):
        eye(ctx, x, 4, 2.8, look=(0.3, 0), rng=rng)
    ctx.restore()
    for x, y in ((12, 14), (52, 46), (50, 12)):
        crayon_stroke(ctx, [(x - 4, y), (x + 4, y)], PURPLE, 1.6, rng, passes=1)
        crayon_stroke(ctx, [(x, y - 4), (x, y + 4)], PURPLE, 1.6, rng, passes=1)


def make_icon():
    canvas = Canvas(ICON_SIZE, ICON_SIZE)
    draw_icon(canvas.ctx, make_rng(ICON_SEED))
    return save_texture("../icon.png", waxify(canvas.pixels(), 25, amount=0.15))


def make_all():
    made = make_buttons()
    made += [make_hud(), make_gauge(), make_cursor(), make_volume_bar()]
    made += make_particles()
    made += [make_fading_block(), make_breakable_block(), make_icon()]
    return made

