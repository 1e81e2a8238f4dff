"""power_cues.png: the colour-blind cues, one shape per power-up, so that a power is told by its outline and not
by its colour alone: a flame (red, fire), an up-arrow (green, high jump), a spade (brown, dig) and a ring (black,
the warp).

128 x 64. Top row: four 32 x 32 cells in that order, for the pick-up and the HUD. Bottom row: the same shapes in
24 x 24 cells at x = 32 i, y = 32, for the small mark over the powered crayon. Each shape is filled in its
power's own colour (baked in, the game draws it untinted), outlined in near-black and edged outside that with
a white band, so it stands out on dark night skies and pale caves alike."""
import cairo

from crayon import Canvas, crayon_shape, crayon_stroke, ellipse_points, make_rng, trace, waxify
from sheet_kit import INK, save_texture

CELL = 32
MARK_CELL = 24
# The game's power-up colours, as it tints the crayon with them.
POWERS = [
    ("flame", (1.0, 0.0, 0.0)),
    ("arrow", (0.0, 1.0, 0.0)),
    ("spade", (0.5, 0.25, 0.0)),
    ("ring", (0.0, 0.0, 0.0)),
]
EDGE = (1.0, 1.0, 1.0)


def flame():
    """A flame with a second, lower tongue on the right and a notch on the left: 32-cell units."""
    return [(15, 2), (18, 9), (21, 11), (23, 6), (26, 14), (26, 21), (23, 27), (16, 30), (9, 27), (6, 21),
            (7, 14), (10, 9), (12, 13)]


def arrow():
    """Up-arrow: a wide head on a shaft."""
    return [(16, 2), (28, 15), (21, 15), (21, 30), (11, 30), (11, 15), (4, 15)]


def spade():
    """A digging spade, blade down: T-grip, shaft, then a wide pointed blade."""
    return [(9, 2), (23, 2), (23, 7), (18.5, 7), (18.5, 14), (26, 14), (26, 22), (16, 30), (6, 22), (6, 14),
            (13.5, 14), (13.5, 7), (9, 7)]


def ring_outlines():
    return ellipse_points(16, 16, 13, 13, count=40), ellipse_points(16, 16, 7, 7, count=24)


def scaled(points, factor):
    """Shrunk a little about the cell's middle, so that the white band stays inside the cell, then scaled."""
    return [((16 + (x - 16) * 0.92) * factor, (16 + (y - 16) * 0.92) * factor) for x, y in points]


def edged_shape(ctx, points, colour, rng, factor):
    """White band, then the filled shape with its dark outline."""
    crayon_stroke(ctx, points, EDGE, 4.5 * factor, rng, closed=True, passes=1, alpha=1.0, jitter=0.15)
    crayon_shape(ctx, points, colour, rng, outline=INK, outline_width=1.8 * factor, base_alpha=1.0,
                 hatch_alpha=0.35, spacing=2.0 * factor, wobble_amount=0.25)


def edged_ring(ctx, colour, rng, factor):
    outer, inner = (scaled(p, factor) for p in ring_outlines())
    for course in (outer, inner):
        crayon_stroke(ctx, course, EDGE, 4.5 * factor, rng, closed=True, passes=1, alpha=1.0, jitter=0.15)
    ctx.save()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)  # the hole stays open
    trace(ctx, outer, closed=True)
    trace(ctx, list(reversed(inner)), closed=True)
    ctx.set_source_rgba(*colour, 1.0)
    ctx.fill()
    ctx.restore()
    # The black ring's outline is its white band; a thin grey line keeps a crayon edge on the black.
    for course in (outer, inner):
        crayon_stroke(ctx, course, (0.35, 0.35, 0.38), 1.2 * factor, rng, closed=True, passes=1, jitter=0.15)


def draw_cue(ctx, index, factor, rng):
    name, colour = POWERS[index]
    if name == "ring":
        edged_ring(ctx, colour, rng, factor)
        return
    shape = {"flame": flame, "arrow": arrow, "spade": spade}[name]()
    edged_shape(ctx, scaled(shape, factor), colour, rng, factor)


def make_all():
    canvas = Canvas(128, 64)
    ctx = canvas.ctx
    for index in range(len(POWERS)):
        for top, cell in ((0, CELL), (CELL, MARK_CELL)):
            ctx.save()
            ctx.translate(index * CELL, top)
            draw_cue(ctx, index, cell / CELL, make_rng(6000 + 10 * index + cell))
            ctx.restore()
    return [save_texture("power_cues.png", waxify(canvas.pixels(), 26, amount=0.15))]

