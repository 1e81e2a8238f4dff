"""Helpers for sprite sheets and small pictures built on the crayon kit.

A Sheet is one transparent canvas; `frame(col, row)` gives a cairo context whose
origin is that frame's top-left corner. `finish` waxes the strokes and returns RGBA."""
import math
import os
from contextlib import contextmanager

from crayon import (BLACK, Canvas, crayon_stroke, ellipse_points, make_rng, save_png,
                    trace, waxify, wobble)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEXTURES = os.path.join(ROOT, "assets", "textures")

INK = (0.15, 0.15, 0.17)  # outline of sprites that the game tints: dark under every tint, on every ground
LIGHT = (0.93, 0.93, 0.94)
MID = (0.78, 0.78, 0.80)


class Sheet:
    def __init__(self, width, height, frame_w, frame_h):
        self.canvas = Canvas(width, height)
        self.ctx = self.canvas.ctx
        self.frame_w, self.frame_h = frame_w, frame_h

    @contextmanager
    def frame(self, col, row_y):
        """Context translated to (and clipped to) frame `col` of the row starting at `row_y`."""
        ctx = self.ctx
        ctx.save()
        ctx.rectangle(col * self.frame_w, row_y, self.frame_w, self.frame_h)
        ctx.clip()
        ctx.translate(col * self.frame_w, row_y)
        try:
            yield ctx
        finally:
            ctx.restore()

    def finish(self, seed, wax=0.3):
        return waxify(self.canvas.pixels(), seed, amount=wax)


_output = {"textures": TEXTURES}


def set_output_dir(textures_dir):
    """Write pictures under another folder (the icon goes to its parent), e.g. to compare reruns."""
    _output["textures"] = textures_dir


def out_path(name):
    path = os.path.normpath(os.path.join(_output["textures"], name))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_texture(name, rgba, palette=False):
    save_png(out_path(name), rgba, palette=palette)
    return name


def limb(ctx, x0, y0, angle, length, rng, colour=INK, width=2.6, bend=0.0):
    """A stick arm or leg from (x0, y0) at `angle` (radians, 0 = straight down);
    returns its end point. `bend` bows the middle sideways."""
    x1 = x0 + math.sin(angle) * length
    y1 = y0 + math.cos(angle) * length
    mx = (x0 + x1) / 2 + math.cos(angle) * bend
    my = (y0 + y1) / 2 - math.sin(angle) * bend
    crayon_stroke(ctx, [(x0, y0), (mx, my), (x1, y1)], colour, width, rng, passes=2, jitter=0.25)
    return x1, y1


def dot(ctx, x, y, r, rgb, alpha=1.0):
    ctx.set_source_rgba(*rgb, alpha)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()


def eye(ctx, x, y, r, look=(0.0, 0.0), rng=None, closed=False, ink=BLACK):
    """A cartoon eye: white with an outline and a pupil shifted by `look` (-1..1)."""
    if closed:
        crayon_stroke(ctx, [(x - r, y), (x, y + r * 0.5), (x + r, y)], ink, max(1.0, r * 0.45),
                      rng or make_rng(0), passes=1, jitter=0.1)
        return
    dot(ctx, x, y, r, (1, 1, 1))
    ctx.set_source_rgba(*ink, 0.9)
    ctx.set_line_width(max(0.8, r * 0.28))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.stroke()
    dot(ctx, x + look[0] * r * 0.45, y + look[1] * r * 0.45, r * 0.5, ink)


def smooth_blob(ctx, cx, cy, rx, ry, rng, amount=0.6):
    pts = wobble(ellipse_points(cx, cy, rx, ry), rng, amount=amount, step=3.0)
    trace(ctx, pts, closed=True)
    return pts
