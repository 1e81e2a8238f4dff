"""Hint signs placed in the levels: taped paper notes (256 x 128) that show the
controls, and bold crayon arrows (64 x 64) that show the way."""
import math

from crayon import (BLACK, GREEN, ORANGE, RED, Canvas, crayon_shape, crayon_stroke, crayon_text, ellipse_points,
                    make_rng, rect_points, waxify)
from pic_hero import Pose
from scene_kit import arrow_shape, big_hero, fat_arrow, key_cap, note_card, sparkle
from sheet_kit import save_texture

CARD = (256, 128)
ARROW_SIZE = 64
WORD = (0.75, 0.15, 0.2)
ARROWS = [  # file, direction (dx, dy) on screen
    ("hint_up.png", (0, -1)), ("hint_down.png", (0, 1)), ("hint_left.png", (-1, 0)), ("hint_right.png", (1, 0)),
    ("hint_up_left.png", (-1, -1)), ("hint_up_right.png", (1, -1)), ("hint_down_left.png", (-1, 1)),
    ("hint_down_right.png", (1, 1)),
]


def card(seed):
    canvas = Canvas(*CARD)
    rng = make_rng(seed)
    note_card(canvas.ctx, 4, 10, CARD[0] - 6, CARD[1] - 12, rng)
    return canvas, rng


def hint_movement():
    canvas, rng = card(7000)
    ctx = canvas.ctx
    key_cap(ctx, 22, 30, 40, 40, "A", rng)
    key_cap(ctx, 68, 30, 40, 40, "D", rng)
    crayon_text(ctx, "or", 128, 58, 20, BLACK, anchor="centre")
    key_cap(ctx, 148, 30, 40, 40, "", rng, arrow=(-1, 0))
    key_cap(ctx, 194, 30, 40, 40, "", rng, arrow=(1, 0))
    crayon_text(ctx, "RUN", 128, 108, 32, WORD, anchor="centre", rng=rng)
    arrow_shape(ctx, 50, 98, 22, (-1, 0), ORANGE, rng, width=3.5)
    arrow_shape(ctx, 206, 98, 22, (1, 0), ORANGE, rng, width=3.5)
    return save_texture("hint_movement.png", waxify(canvas.pixels(), 71, amount=0.2))


def hint_jump():
    canvas, rng = card(7100)
    ctx = canvas.ctx
    key_cap(ctx, 14, 30, 40, 40, "W", rng)
    key_cap(ctx, 60, 30, 72, 40, "SPACE", rng, size=16)
    key_cap(ctx, 138, 30, 40, 40, "", rng, arrow=(0, -1))
    crayon_text(ctx, "JUMP", 100, 108, 32, WORD, anchor="centre", rng=rng)
    arc = [(212 + 22 * math.cos(a), 100 - 70 * math.sin(a)) for a in (3.05, 2.6, 2.1, 1.57, 1.05, 0.6)]
    crayon_stroke(ctx, arc, ORANGE, 3.5, rng)
    arrow_shape(ctx, 230, 82, 9, (0.35, 1), ORANGE, rng, width=3.5)
    return save_texture("hint_jump.png", waxify(canvas.pixels(), 72, amount=0.2))


def hint_draw():
    canvas, rng = card(7200)
    ctx = canvas.ctx
    x, y = 26, 26
    body = [(x, y + 16), (x + 5, y + 4), (x + 18, y), (x + 31, y + 4), (x + 36, y + 16), (x + 34, y + 42),
            (x + 18, y + 52), (x + 2, y + 42)]
    crayon_shape(ctx, body, (0.93, 0.93, 0.95), rng, outline=BLACK, outline_width=2.0)
    crayon_shape(ctx, [(x + 2, y + 18), (x + 5, y + 5), (x + 17, y + 1), (x + 17, y + 18)], RED, rng, outline=BLACK,
                 outline_width=1.6)
    crayon_text(ctx, "hold", 104, 58, 24, BLACK, anchor="centre", rng=rng)
    arrow_shape(ctx, 150, 50, 14, (1, 0), BLACK, rng, width=3.0)
    crayon_shape(ctx, rect_points(180, 28, 44, 44), (0.9, 0.9, 0.96), rng, outline=(0.35, 0.35, 0.42),
                 outline_width=2.2)
    crayon_text(ctx, "DRAW A BLOCK", 128, 108, 28, WORD, anchor="centre", rng=rng)
    return save_texture("hint_draw.png", waxify(canvas.pixels(), 73, amount=0.2))


def hint_highjump():
    canvas, rng = card(7300)
    ctx = canvas.ctx
    crayon_shape(ctx, ellipse_points(38, 52, 16, 16), GREEN, rng, outline=(0.1, 0.4, 0.12), outline_width=2.0)
    for a in range(8):
        t = a * math.pi / 4
        crayon_stroke(ctx, [(38 + 20 * math.cos(t), 52 + 20 * math.sin(t)), (38 + 26 * math.cos(t), 52 + 26 * math.sin(t))],
                      GREEN, 2.0, rng, passes=1)
    arrow_shape(ctx, 80, 52, 10, (1, 0), BLACK, rng, width=3.0)
    big_hero(ctx, 96, 18, 0.75, make_rng(7301), Pose(arms=(2.5, 2.5), look=(0.5, -0.6), mouth="o"))
    crayon_stroke(ctx, [(150, 96), (160, 50), (168, 22)], GREEN, 4.0, rng)
    arrow_shape(ctx, 166, 30, 12, (0.25, -1), GREEN, rng, width=4.0)
    sparkle(ctx, 200, 36, 7, GREEN, rng)
    crayon_text(ctx, "HIGH JUMP", 168, 110, 24, (0.1, 0.45, 0.12), anchor="centre", rng=rng)
    return save_texture("hint_highjump.png", waxify(canvas.pixels(), 74, amount=0.2))


def hint_arrow(name, direction, seed):
    canvas = Canvas(ARROW_SIZE, ARROW_SIZE)
    half = ARROW_SIZE / 2
    fat_arrow(canvas.ctx, half, half, half * 0.8, direction, ORANGE, make_rng(seed))
    return save_texture(name, waxify(canvas.pixels(), seed, amount=0.2))


def make_all():
    made = [hint_movement(), hint_jump(), hint_draw(), hint_highjump()]
    made += [hint_arrow(name, d, 7400 + i) for i, (name, d) in enumerate(ARROWS)]
    return made
