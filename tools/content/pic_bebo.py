"""The Bebo collectible: a fluffy body with a window, and the light eye seen through it.

The game draws the eye (36 x 72 frames, tinted with the Bebo's colour) at x + 20 and
the body (72 x 72) over it, so the body leaves a transparent window at (38, 30)."""
import math

import cairo

from crayon import (BLACK, PINK, YELLOW, crayon_shape, crayon_stroke, ellipse_points, make_rng, shade)
from sheet_kit import INK, Sheet, dot, save_texture

WINDOW = (38.0, 30.0, 11.0)  # centre x, y and radius in body coordinates
EYE_CENTRE = (WINDOW[0] - 20.0, WINDOW[1])  # the same point in eye-frame coordinates
FLUFF = (0.99, 0.93, 0.78)
FLUFF_HATCH = (0.96, 0.76, 0.52)


def fluffy_outline(cx, cy, rx, ry, bumps=14, depth=2.2):
    pts = []
    for i in range(bumps * 4):
        a = 2 * math.pi * i / (bumps * 4)
        r = 1.0 + depth / max(rx, ry) * abs(math.sin(a * bumps / 2))
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def body(ctx, rng, sx=1.0, sy=1.0, lift=0.0, fade=1.0):
    """Body around the fixed window; squash (sx, sy) about the feet, `fade` for the exit."""
    cx, cy = 36.0, 40.0 - lift
    ctx.push_group()
    ctx.save()
    ctx.translate(cx, 70 - lift)
    ctx.scale(sx, sy)
    ctx.translate(-cx, -(70 - lift))
    for fx in (24, 46):  # feet
        crayon_shape(ctx, ellipse_points(fx, 66 - lift, 7, 4), shade(FLUFF_HATCH, 0.9), rng, outline=INK,
                     outline_width=1.3, wobble_amount=0.2)
    crayon_shape(ctx, fluffy_outline(cx, cy, 28, 26), FLUFF, rng, outline=INK, outline_width=1.8,
                 hatch=FLUFF_HATCH, hatch_alpha=0.4, spacing=2.4, wobble_amount=0.4)
    crayon_stroke(ctx, [(30, 15 - lift), (27, 10 - lift), (23, 8 - lift)], INK, 1.6, rng)  # antenna
    dot(ctx, 23, 8 - lift, 2.6, PINK)
    for x in (18.0, 56.0):  # rosy cheeks
        dot(ctx, x, 44 - lift, 4.0, PINK, 0.55)
    smile = [(37 + 7 * math.cos(a), 47 - lift + 5 * math.sin(a)) for a in (0.3, 0.9, 1.57, 2.2, 2.85)]
    crayon_stroke(ctx, smile, BLACK, 1.6, rng)
    ctx.restore()
    punch_window(ctx, rng)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(fade)


def punch_window(ctx, rng):
    x, y, r = WINDOW
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    crayon_stroke(ctx, ellipse_points(x, y, r + 0.8, r + 0.8), INK, 1.8, rng, closed=True, jitter=0.2)


def shell(ctx, rng, sparkle):
    """The empty skin left after collection: a faint dashed outline."""
    ctx.save()
    ctx.set_dash([3.0, 3.0])
    ctx.set_source_rgba(*INK, 0.45)
    ctx.set_line_width(1.4)
    pts = fluffy_outline(36, 40, 28, 26)
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.stroke()
    ctx.restore()
    sparkles(ctx, rng, sparkle, 0.5)


def sparkles(ctx, rng, t, alpha):
    for i in range(5):
        a = 2 * math.pi * i / 5 + t
        r = 26 + 8 * t
        x, y = 36 + r * math.cos(a), 38 + r * 0.9 * math.sin(a)
        star(ctx, x, y, 3.0 + 1.5 * ((i + int(t * 3)) % 2), YELLOW, alpha)


def star(ctx, x, y, r, rgb, alpha):
    ctx.set_source_rgba(*rgb, alpha)
    for k in range(4):
        a = k * math.pi / 2
        ctx.move_to(x, y)
        ctx.line_to(x + r * math.cos(a + 0.3), y + r * math.sin(a + 0.3))
        ctx.line_to(x + r * 2 * math.cos(a), y + r * 2 * math.sin(a))
        ctx.line_to(x + r * math.cos(a - 0.3), y + r * math.sin(a - 0.3))
        ctx.close_path()
    ctx.fill()


def eyeball(ctx, rng, look=(0.0, 0.0), lid=0.0):
    """White ball, grey iris, dark pupil: everything light enough to take the tint."""
    x, y = EYE_CENTRE
    crayon_shape(ctx, ellipse_points(x, y, 13, 13), (1, 1, 1), rng, outline=(0.72, 0.72, 0.75),
                 outline_width=1.0, hatch=(0.90, 0.90, 0.92), hatch_alpha=0.4, wobble_amount=0.2)
    ix, iy = x + look[0] * 4.5, y + look[1] * 4.5
    crayon_shape(ctx, ellipse_points(ix, iy, 7, 7), (0.72, 0.72, 0.74), rng, outline=(0.5, 0.5, 0.52),
                 outline_width=1.0, hatch=(0.62, 0.62, 0.64), wobble_amount=0.15, spacing=1.6)
    dot(ctx, ix, iy, 3.4, (0.12, 0.12, 0.14))
    dot(ctx, ix + 2.2, iy - 2.4, 1.6, (1, 1, 1))
    if lid > 0:
        ctx.set_source_rgba(0.85, 0.85, 0.87, 1.0)
        ctx.rectangle(x - 14, y - 14, 28, 28 * lid)
        ctx.fill()


def happy_eye(ctx, rng, t):
    """Collected: a content closed eye that twinkles."""
    x, y = EYE_CENTRE
    dot(ctx, x, y, 13, (0.97, 0.97, 0.98))
    crayon_stroke(ctx, [(x - 8, y + 2), (x - 4, y - 4), (x, y - 5.5), (x + 4, y - 4), (x + 8, y + 2)],
                  (0.2, 0.2, 0.22), 2.4, rng, passes=2, jitter=0.15)
    star(ctx, x + 5 - 6 * math.cos(t), y + 6 - 2 * math.sin(t), 1.4 + 0.8 * abs(math.sin(t)), (1, 1, 1), 1.0)
    star(ctx, x + 5 - 6 * math.cos(t), y + 6 - 2 * math.sin(t), 0.9, (0.8, 0.8, 0.82), 1.0)


def make_bebo_sheet():
    sheet = Sheet(360, 432, 72, 72)
    with sheet.frame(0, 0) as ctx:
        body(ctx, make_rng(4000))
    squash = [(1.12, 0.88, 0, 1.0), (0.9, 1.12, 3, 1.0), (1.0, 1.0, 6, 0.85), (1.06, 1.06, 6, 0.55),
              (1.1, 1.1, 5, 0.25)]
    for col, (sx, sy, lift, fade) in enumerate(squash):
        with sheet.frame(col, 72) as ctx:
            rng = make_rng(4010 + col)
            body(ctx, rng, sx, sy, lift, fade)
            if col >= 1:
                sparkles(ctx, rng, col * 0.5, min(1.0, 0.4 + 0.2 * col))
    with sheet.frame(0, 144) as ctx:
        shell(ctx, make_rng(4020), 0.0)
    eyes = Sheet(360, 432, 36, 72)
    eyes.canvas, eyes.ctx = sheet.canvas, sheet.ctx  # the eye rows share the body's canvas
    with eyes.frame(0, 216) as ctx:
        eyeball(ctx, make_rng(4100), (0.15, 0.05))
    for col, look in enumerate(((-0.8, 0.0), (-0.6, -0.6), (0.0, -0.5))):
        with eyes.frame(col, 288) as ctx:
            eyeball(ctx, make_rng(4110 + col), look)
    for col in range(5):
        with eyes.frame(col, 360) as ctx:
            happy_eye(ctx, make_rng(4120 + col), col * 2 * math.pi / 5)
    return save_texture("collectible_sprite_sheet.png", sheet.finish(17, wax=0.18))


def make_all():
    return [make_bebo_sheet()]
