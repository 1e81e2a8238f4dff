"""Desktop icons from the window icon's art: PNGs at the hicolor theme's sizes and a scalable
SVG, written under assets/icons/ (installed into the icon theme, not read by the game)."""
import re

import cairo

from crayon import Canvas, make_rng, waxify
from pic_ui import ICON_SEED, ICON_SIZE, draw_icon
from sheet_kit import out_path, save_texture

PNG_SIZES = (48, 128, 256)
SVG_SIZE = 256  # nominal size of the scalable icon; viewers scale it freely


def make_png(size):
    canvas = Canvas(size, size)
    canvas.ctx.scale(size / ICON_SIZE, size / ICON_SIZE)
    draw_icon(canvas.ctx, make_rng(ICON_SEED))
    return save_texture(f"../icons/glimmerdash-{size}.png", waxify(canvas.pixels(), 25, amount=0.15))


def make_svg():
    """The same strokes as vectors; only the wax texture, a raster effect, is left out."""
    name = "../icons/glimmerdash.svg"
    surface = cairo.SVGSurface(out_path(name), SVG_SIZE, SVG_SIZE)
    ctx = cairo.Context(surface)
    ctx.scale(SVG_SIZE / ICON_SIZE, SVG_SIZE / ICON_SIZE)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    draw_icon(ctx, make_rng(ICON_SEED))
    surface.finish()
    # cairo numbers its surfaces per process; a fixed id keeps reruns byte for byte alike.
    with open(out_path(name)) as svg:
        text = re.sub(r'id="surface\d+"', 'id="surface1"', svg.read())
    with open(out_path(name), "w") as svg:
        svg.write(text)
    return name


def make_all():
    return [make_png(size) for size in PNG_SIZES] + [make_svg()]
