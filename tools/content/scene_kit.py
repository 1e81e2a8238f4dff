"""Pieces shared by the full-screen pictures and hint signs: the game's logo,
key caps, arrows, crayon hills and the cast drawn larger than in play."""
import math

import cairo

from crayon import (BLACK, BLUE, COMIC_FONT, GREEN, ORANGE, PINK, PURPLE, RED, SKY, YELLOW, crayon_shape,
                    crayon_stroke, crayon_text, ellipse_points, rect_points, scribble, shade,
                    text_extent)
from pic_bebo import body as bebo_body, eyeball as bebo_eye
from pic_hero import Pose, hero

LOGO_COLOURS = [RED, ORANGE, YELLOW, GREEN, SKY, BLUE, PURPLE, PINK]
KEY_FILL = (0.99, 0.97, 0.90)


def logo(ctx, x, baseline, size, rng, text="Glimmerdash"):
    """The game's name in letters of every crayon, each outlined, with a sparkle on the i."""
    ctx.save()
    ext = text_extent(ctx, text, size)
    pen = x - ext.x_advance / 2.0
    for i, ch in enumerate(text):
        colour = LOGO_COLOURS[i % len(LOGO_COLOURS)]
        dy = math.sin(i * 1.1) * size * 0.05
        ctx.save()
        ctx.translate(pen, baseline + dy)
        ctx.rotate(rng.uniform(-0.06, 0.06))
        ctx.move_to(size * 0.04, size * 0.05)  # crayon shadow under each letter
        ctx.text_path(ch)
        ctx.set_source_rgba(0.2, 0.15, 0.25, 0.35)
        ctx.fill()
        ctx.move_to(0, 0)
        ctx.text_path(ch)
        ctx.set_source_rgba(*BLACK, 0.95)
        ctx.set_line_width(size * 0.07)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*colour)
        ctx.fill()
        ctx.restore()
        pen += ctx.text_extents(ch).x_advance
    ctx.restore()
    return ext


def sparkle(ctx, x, y, r, rgb, rng, alpha=1.0):
    for a in (0.0, math.pi / 2):
        dx, dy = math.cos(a + 0.2) * r, math.sin(a + 0.2) * r
        crayon_stroke(ctx, [(x - dx, y - dy), (x + dx, y + dy)], rgb, max(1.2, r * 0.25), rng, passes=2,
                      alpha=alpha)


def key_cap(ctx, x, y, w, h, label, rng, size=None, arrow=None):
    """A keyboard key drawn in crayon; `arrow` (dx, dy) draws an arrow instead of text."""
    crayon_shape(ctx, rect_points(x + 2, y + 4, w, h), (0.55, 0.52, 0.55), rng, outline=None, base_alpha=0.5,
                 hatch_alpha=0.3, wobble_amount=0.4)
    crayon_shape(ctx, rect_points(x, y, w, h), KEY_FILL, rng, outline=(0.2, 0.18, 0.22), outline_width=2.0,
                 hatch=(0.90, 0.86, 0.78), hatch_alpha=0.35, wobble_amount=0.5)
    if arrow is not None:
        cx, cy = x + w / 2, y + h / 2
        arrow_shape(ctx, cx, cy, min(w, h) * 0.3, arrow, BLACK, rng, width=max(2.0, h * 0.08))
    else:
        size = size or h * 0.55
        crayon_text(ctx, label, x + w / 2, y + h / 2 + size * 0.36, size, BLACK, font=COMIC_FONT, bold=False,
                    anchor="centre")


def arrow_shape(ctx, cx, cy, length, direction, rgb, rng, width=3.0):
    """A crayon arrow through (cx, cy) pointing along `direction` (dx, dy)."""
    dx, dy = direction
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm
    tail = (cx - dx * length, cy - dy * length)
    head = (cx + dx * length, cy + dy * length)
    crayon_stroke(ctx, [tail, head], rgb, width, rng, passes=2)
    for side in (1, -1):
        wing = (head[0] - dx * length * 0.55 + side * dy * length * 0.5,
                head[1] - dy * length * 0.55 - side * dx * length * 0.5)
        crayon_stroke(ctx, [wing, head], rgb, width, rng, passes=2)


def fat_arrow(ctx, cx, cy, size, direction, fill, rng):
    """A big filled arrow for direction signs."""
    dx, dy = direction
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm
    px, py = -dy, dx
    shaft, head_w, back, neck = size * 0.22, size * 0.5, -size * 0.8, size * 0.05
    pts = [(back, -shaft), (neck, -shaft), (neck, -head_w), (size * 0.85, 0), (neck, head_w), (neck, shaft),
           (back, shaft)]
    world = [(cx + dx * a + px * b, cy + dy * a + py * b) for a, b in pts]
    crayon_shape(ctx, world, fill, rng, outline=shade(fill, 0.45), outline_width=2.4, wobble_amount=0.8)


def hills(ctx, width, top, rng, colour=GREEN, amplitude=20.0, period=260.0, phase=0.0, bottom=600.0):
    pts = [(x, top + amplitude * math.sin(x / period * 2 * math.pi + phase)) for x in range(-10, width + 20, 20)]
    pts += [(width + 10, bottom + 10), (-10, bottom + 10)]
    crayon_shape(ctx, pts, colour, rng, outline=shade(colour, 0.55), outline_width=2.2, spacing=3.0,
                 wobble_amount=1.2)


def sky(ctx, width, height, rng, colour=SKY, alpha=0.35):
    scribble(ctx, 0, 0, width, height, colour, rng, width=6.0, alpha=alpha, density=0.5)


def sun(ctx, cx, cy, r, rng):
    for i in range(12):
        a = i * math.pi / 6
        crayon_stroke(ctx, [(cx + math.cos(a) * (r + 6), cy + math.sin(a) * (r + 6)),
                            (cx + math.cos(a) * (r + 20), cy + math.sin(a) * (r + 20))], ORANGE, 3.0, rng)
    crayon_shape(ctx, ellipse_points(cx, cy, r, r), YELLOW, rng, outline=ORANGE, outline_width=2.5)


def big_hero(ctx, x, y, scale, rng, pose=None):
    """The hero at `scale` with its frame's top-left at (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    hero(ctx, pose or Pose(arms=(0.3, 2.2), look=(0.4, -0.2)), rng)
    ctx.restore()


def big_bebo(ctx, x, y, scale, eye_colour, rng):
    """A Bebo with its eye tinted as the game tints it (colour multiplied)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.save()
    ctx.translate(20, 0)
    ctx.push_group()
    bebo_eye(ctx, rng, (0.4, 0.1))
    plain = ctx.pop_group()
    ctx.push_group()
    ctx.set_source(plain)
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_MULTIPLY)
    ctx.set_source_rgb(*eye_colour)
    ctx.mask(plain)
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()
    bebo_body(ctx, rng)
    ctx.restore()


def note_card(ctx, x, y, w, h, rng, fill=(0.99, 0.97, 0.88), tape=True):
    """A paper card pinned with a strip of tape, the base of every hint sign."""
    crayon_shape(ctx, rect_points(x + 3, y + 4, w - 2, h - 2), (0.3, 0.25, 0.3), rng, outline=None,
                 base_alpha=0.25, hatch_alpha=0.15, wobble_amount=0.8)
    crayon_shape(ctx, rect_points(x, y, w - 3, h - 4), fill, rng, outline=(0.35, 0.3, 0.3), outline_width=1.8,
                 hatch=shade(fill, 0.93), hatch_alpha=0.3, wobble_amount=0.8)
    if tape:
        ctx.save()
        ctx.translate(x + w / 2, y + 2)
        ctx.rotate(rng.uniform(-0.15, 0.15))
        crayon_shape(ctx, rect_points(-14, -6, 28, 11), (0.93, 0.88, 0.65), rng, outline=None,
                     base_alpha=0.7, hatch_alpha=0.3, wobble_amount=0.3)
        ctx.restore()

