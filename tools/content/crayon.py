"""Crayon-on-paper drawing kit shared by the picture generators.

Everything is deterministic for a given seed: shapes are drawn at SCALE times the
final size with cairo, box-filtered down, given a waxy paper-tooth texture, and
written as PNG by our own encoder (straight RGBA, or a palette for opaque art).

Typical use:
    canvas = Canvas(64, 64)
    rng = make_rng(7)
    crayon_shape(canvas.ctx, ellipse_points(32, 32, 20, 14), RED, rng)
    layer = waxify(canvas.pixels(), seed=7)
    save_png("out.png", composite(paper(64, 64, seed=7), layer))
"""
import math
import struct
import zlib

import cairo
import numpy as np

SCALE = 4  # supersampling factor: shapes are drawn at 4x and averaged down

# Bright crayon box colours (r, g, b in 0..1).
PAPER = (0.97, 0.94, 0.86)
BLACK = (0.13, 0.12, 0.14)
GREY = (0.55, 0.55, 0.57)
WHITE = (1.0, 1.0, 1.0)
RED = (0.89, 0.16, 0.18)
ORANGE = (0.98, 0.52, 0.12)
YELLOW = (0.99, 0.84, 0.16)
GREEN = (0.22, 0.70, 0.27)
BLUE = (0.17, 0.42, 0.86)
SKY = (0.45, 0.74, 0.96)
PURPLE = (0.55, 0.27, 0.74)
PINK = (0.97, 0.47, 0.67)
BROWN = (0.55, 0.33, 0.17)

HAND_FONT = "CabinSketch"  # fonts-cabinsketch; hatched letters that match crayon
COMIC_FONT = "Humor Sans"  # fonts-humor-sans; plain hand lettering for small text


def make_rng(seed):
    """Seeded generator; PCG64 streams are stable across numpy releases."""
    return np.random.default_rng(seed)


def shade(rgb, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) variant of a colour."""
    if factor <= 1.0:
        return tuple(c * factor for c in rgb)
    t = min(factor - 1.0, 1.0)
    return tuple(c + (1.0 - c) * t for c in rgb)


# ---------------------------------------------------------------- canvas


class Canvas:
    """A transparent cairo surface SCALE times larger than the picture.

    `ctx` is already scaled, so callers draw in final-pixel coordinates."""

    def __init__(self, width, height, scale=SCALE):
        self.width, self.height, self.scale = width, height, scale
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * scale, height * scale)
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale, scale)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def pixels(self):
        """Box-filtered straight-alpha RGBA, uint8, shape (height, width, 4)."""
        self.surface.flush()
        s = self.scale
        stride = self.surface.get_stride()
        raw = np.frombuffer(self.surface.get_data(), dtype=np.uint8)
        raw = raw.reshape(self.height * s, stride)[:, : self.width * s * 4]
        bgra = raw.reshape(self.height * s, self.width * s, 4).astype(np.float32)
        small = bgra.reshape(self.height, s, self.width, s, 4).mean(axis=(1, 3))
        return unpremultiply(small[..., [2, 1, 0, 3]])


def unpremultiply(premul):
    """Premultiplied float RGBA (0..255) -> straight uint8 RGBA."""
    alpha = premul[..., 3:4]
    safe = np.where(alpha > 0, alpha, 1.0)
    rgb = np.where(alpha > 0, premul[..., :3] * 255.0 / safe, 0.0)
    out = np.concatenate([rgb, alpha], axis=-1)
    return np.clip(np.rint(out), 0, 255).astype(np.uint8)


# ---------------------------------------------------------------- paper grain


def grain(width, height, seed, feature=1.5, octaves=((1.0, 1.0), (4.0, 0.5))):
    """Seamlessly tiling noise in 0..1 made by filtering white noise in the FFT domain.

    `feature` is the blob size in pixels; each octave is (size multiplier, weight)."""
    rng = make_rng(seed)
    fy = np.fft.fftfreq(height)[:, None]
    fx = np.fft.fftfreq(width)[None, :]
    radius = np.sqrt(fx * fx + fy * fy)
    total = np.zeros((height, width), dtype=np.float64)
    for size, weight in octaves:
        spectrum = np.fft.fft2(rng.standard_normal((height, width)))
        sigma = 1.0 / (2.0 * math.pi * feature * size)
        layer = np.real(np.fft.ifft2(spectrum * np.exp(-0.5 * (radius / sigma) ** 2)))
        layer /= layer.std() + 1e-12
        total += weight * layer
    total = (total - total.mean()) / (total.std() + 1e-12)
    return (0.5 + 0.5 * np.tanh(total * 0.8)).astype(np.float32)


def fibres(width, height, seed, count=None):
    """Faint streaks of the paper's fibres as 0..1 darkness, tiling at the edges."""
    rng = make_rng(seed)
    count = count if count is not None else max(4, width * height // 900)
    canvas = Canvas(width, height, scale=1)
    ctx = canvas.ctx
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        angle = rng.uniform(0, math.pi)
        length = rng.uniform(3, 12)
        dx, dy = math.cos(angle) * length, math.sin(angle) * length
        ctx.set_source_rgba(0, 0, 0, rng.uniform(0.15, 0.5))
        ctx.set_line_width(rng.uniform(0.4, 0.9))
        for ox in (-width, 0, width):
            for oy in (-height, 0, height):
                ctx.move_to(x + ox, y + oy)
                ctx.curve_to(x + ox + dx * 0.3, y + oy + dy * 0.3 + rng.uniform(-1, 1),
                             x + ox + dx * 0.7, y + oy + dy * 0.7, x + ox + dx, y + oy + dy)
                ctx.stroke()
    return canvas.pixels()[..., 3].astype(np.float32) / 255.0


def paper(width, height, seed, tint=PAPER, grain_strength=0.045, fibre_strength=0.07):
    """Opaque RGBA paper sheet with grain and fibres; tiles seamlessly."""
    g = grain(width, height, seed, feature=1.0, octaves=((1.0, 1.0), (8.0, 0.35)))
    fine = grain(width, height, seed + 1, feature=0.6, octaves=((1.0, 1.0),))
    f = fibres(width, height, seed + 2)
    light = 1.0 + grain_strength * (g - 0.5) * 2.0 + 0.5 * grain_strength * (fine - 0.5)
    light -= fibre_strength * f
    rgb = np.array(tint, dtype=np.float32)[None, None, :] * light[..., None]
    out = np.empty((height, width, 4), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rgb * 255.0), 0, 255)
    out[..., 3] = 255
    return out


def waxify(rgba, seed, amount=0.4, feature=0.45):
    """Break a drawn layer's coverage where the paper's tooth would skip the wax.

    Thin gaps appear mostly inside strokes; edges stay soft. Returns a new array."""
    h, w = rgba.shape[:2]
    tooth = grain(w, h, seed, feature=feature, octaves=((1.0, 1.0), (2.5, 0.25)))
    keep = np.clip(1.0 - amount * np.clip((tooth - 0.45) * 2.2, 0.0, 1.0), 0.0, 1.0)
    out = rgba.copy()
    out[..., 3] = np.clip(np.rint(rgba[..., 3].astype(np.float32) * keep), 0, 255).astype(np.uint8)
    lift = (1.0 - keep)[..., None] * 0.25  # tooth tops catch a little less pigment
    rgb = rgba[..., :3].astype(np.float32)
    out[..., :3] = np.clip(np.rint(rgb + (255.0 - rgb) * lift), 0, 255).astype(np.uint8)
    return out


def composite(under, over):
    """Porter-Duff `over` of two straight-alpha uint8 RGBA arrays of one size."""
    ua = under[..., 3:4].astype(np.float32) / 255.0
    oa = over[..., 3:4].astype(np.float32) / 255.0
    out_a = oa + ua * (1.0 - oa)
    rgb = over[..., :3] * oa + under[..., :3] * ua * (1.0 - oa)
    rgb = np.where(out_a > 0, rgb / np.where(out_a > 0, out_a, 1.0), 0.0)
    out = np.concatenate([rgb, out_a * 255.0], axis=-1)
    return np.clip(np.rint(out), 0, 255).astype(np.uint8)


def paste(dst, src, x, y):
    """Composite `src` onto `dst` with its top-left corner at integer (x, y), clipped."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x0 >= x1 or y0 >= y1:
        return dst
    region = dst[y0:y1, x0:x1]
    dst[y0:y1, x0:x1] = composite(region, src[y0 - y:y1 - y, x0 - x:x1 - x])
    return dst


# ---------------------------------------------------------------- shapes


def rect_points(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def ellipse_points(cx, cy, rx, ry, count=None, start=0.0):
    count = count or max(12, int((rx + ry) * 0.8))
    return [(cx + rx * math.cos(start + 2 * math.pi * i / count),
             cy + ry * math.sin(start + 2 * math.pi * i / count)) for i in range(count)]


def wobble(points, rng, amount=0.8, step=4.0, closed=True):
    """Subdivide a polyline every `step` pixels and push it off its course smoothly.

    The offset is low-frequency so the line looks hand-drawn, not jagged."""
    pts = list(points) + ([points[0]] if closed else [])
    dense = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        dense.extend((x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n))
    if not closed:
        dense.append(pts[-1])
    count = len(dense)
    drift = np.zeros((count, 2))
    walk = np.zeros(2)
    for i in range(count):
        walk = walk * 0.7 + rng.normal(0.0, amount * 0.55, 2)
        drift[i] = walk
    if closed and count > 2:  # fade the drift out so the seam closes without a step
        ramp = np.minimum(np.arange(count), np.arange(count)[::-1]).astype(float)
        drift *= np.clip(ramp / 3.0, 0.0, 1.0)[:, None]
    return [(x + dx, y + dy) for (x, y), (dx, dy) in zip(dense, drift)]


def trace(ctx, pts, closed=True):
    """Smooth path through the points (Catmull-Rom turned into Bezier curves)."""
    n = len(pts)
    if n < 2:
        return
    ctx.move_to(*pts[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        ctx.close_path()


def crayon_stroke(ctx, pts, rgb, width, rng, closed=False, passes=2, alpha=0.9, jitter=None):
    """A waxy line: the same course drawn `passes` times, each slightly off and thinner."""
    jitter = width * 0.35 if jitter is None else jitter
    for p in range(passes):
        course = wobble(pts, rng, amount=jitter, step=max(2.0, width * 1.5), closed=closed)
        ctx.set_line_width(width * (1.0 if p == 0 else rng.uniform(0.55, 0.8)))
        ctx.set_source_rgba(*rgb, alpha * (1.0 if p == 0 else 0.75))
        trace(ctx, course, closed=closed)
        ctx.stroke()


def hatch_fill(ctx, outline, rgb, rng, spacing=2.2, angle=None, width=None, alpha=0.55,
               colour_jitter=0.06):
    """Jittered parallel crayon strokes clipped to the (already wobbly) outline."""
    angle = rng.uniform(0.55, 1.0) if angle is None else angle
    width = spacing * 0.8 if width is None else width
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    cx, cy = (min(xs) + max(xs)) / 2.0, (min(ys) + max(ys)) / 2.0
    reach = math.hypot(max(xs) - min(xs), max(ys) - min(ys)) / 2.0 + width
    ca, sa = math.cos(angle), math.sin(angle)
    ctx.save()
    trace(ctx, outline, closed=True)
    ctx.clip()
    offset = -reach
    while offset <= reach:
        lo = -reach * rng.uniform(0.9, 1.1)
        hi = reach * rng.uniform(0.9, 1.1)
        bend = rng.uniform(-0.6, 0.6)
        p0 = (cx + ca * lo - sa * offset, cy + sa * lo + ca * offset)
        p2 = (cx + ca * hi - sa * offset, cy + sa * hi + ca * offset)
        mid = (cx - sa * (offset + bend), cy + ca * (offset + bend))
        light = rng.normal(0, colour_jitter)  # pressure changes lightness, not hue
        tint = tuple(min(1.0, max(0.0, c + light + rng.normal(0, colour_jitter * 0.25))) for c in rgb)
        ctx.set_source_rgba(*tint, alpha * rng.uniform(0.6, 1.0))
        ctx.set_line_width(width * rng.uniform(0.6, 1.2))
        ctx.move_to(*p0)
        ctx.curve_to(mid[0], mid[1], mid[0], mid[1], *p2)
        ctx.stroke()
        offset += spacing * rng.uniform(0.7, 1.3)
    ctx.restore()


def crayon_shape(ctx, points, fill, rng, outline=BLACK, outline_width=1.6, hatch=None,
                 base_alpha=0.82, hatch_alpha=0.5, spacing=2.2, wobble_amount=0.7,
                 outline_alpha=0.92):
    """A filled crayon shape: flat base, hatch on top, wobbly outline drawn twice.

    `fill` or `outline` may be None to skip that part; `hatch` defaults to a
    darker shade of `fill`. Returns the wobbly outline that was used."""
    course = wobble(points, rng, amount=wobble_amount, step=3.0, closed=True)
    if fill is not None:
        ctx.set_source_rgba(*fill, base_alpha)
        trace(ctx, course, closed=True)
        ctx.fill()
        hatch_fill(ctx, course, hatch or shade(fill, 0.8), rng, spacing=spacing, alpha=hatch_alpha)
    if outline is not None:
        crayon_stroke(ctx, course, outline, outline_width, rng, closed=True,
                      jitter=wobble_amount * 0.5, alpha=outline_alpha)
    return course


def scribble(ctx, x, y, w, h, rgb, rng, width=2.5, alpha=0.6, density=1.0):
    """Loose zigzag colouring of a box, band by band, as a child colours a sky."""
    band = max(40.0, min(140.0, w / 4.0))
    step = width * 1.6 / max(density, 0.05)
    bx = x - band * 0.2
    ctx.set_line_width(width)
    while bx < x + w:
        bw = band * rng.uniform(0.8, 1.25)
        lean = rng.uniform(-0.25, 0.25) * bw
        pts, yy, left = [], y - step, True
        while yy < y + h + step:
            edge = bx + (rng.uniform(-6, 4) if left else bw + rng.uniform(-4, 6))
            pts.append((edge + lean * (yy - y) / max(h, 1.0), yy))
            yy += step * rng.uniform(0.7, 1.3)
            left = not left
        ctx.set_source_rgba(*rgb, alpha * rng.uniform(0.75, 1.0))
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.stroke()
        bx += bw * rng.uniform(0.7, 0.85)


# ---------------------------------------------------------------- text


def text_extent(ctx, text, size, font=HAND_FONT, bold=True):
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    return ctx.text_extents(text)


def crayon_text(ctx, text, x, y, size, rgb, font=HAND_FONT, bold=True, anchor="left",
                outline=None, outline_width=None, rng=None, tilt=0.0):
    """Text with its baseline at y; anchor 'left', 'centre' or 'right'.

    An optional outline colour rings the letters (drawn under them) to keep them
    readable on busy paper; `rng` adds a slight hand-placed jitter per letter."""
    ext = text_extent(ctx, text, size, font, bold)
    if anchor == "centre":
        x -= ext.x_advance / 2.0
    elif anchor == "right":
        x -= ext.x_advance
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(tilt)
    pen = 0.0
    for ch in text:
        dy = rng.uniform(-size * 0.03, size * 0.03) if rng is not None else 0.0
        rot = rng.uniform(-0.04, 0.04) if rng is not None else 0.0
        ctx.save()
        ctx.translate(pen, dy)
        ctx.rotate(rot)
        ctx.move_to(0, 0)
        ctx.text_path(ch)
        if outline is not None:
            ctx.set_source_rgba(*outline, 0.95)
            ctx.set_line_width(outline_width or size * 0.12)
            ctx.stroke_preserve()
        ctx.set_source_rgb(*rgb)
        ctx.fill()
        ctx.restore()
        pen += ctx.text_extents(ch).x_advance
    ctx.restore()
    return ext


# ---------------------------------------------------------------- PNG output


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered_rows(img):
    """Unfiltered rows (type 0): predictors do not help palette indices."""
    h = img.shape[0]
    rows = img.reshape(h, -1)
    framed = np.zeros((h, rows.shape[1] + 1), dtype=np.uint8)
    framed[:, 1:] = rows
    return framed.tobytes()


def _paeth_rows(img):
    """Filter every row with Paeth (type 4): best on gradients and grain alike."""
    h = img.shape[0]
    bpp = img.shape[2] if img.ndim == 3 else 1
    rows = img.reshape(h, -1).astype(np.int16)
    left = np.zeros_like(rows)
    left[:, bpp:] = rows[:, :-bpp]
    up = np.zeros_like(rows)
    up[1:] = rows[:-1]
    upleft = np.zeros_like(rows)
    upleft[1:, bpp:] = rows[:-1, :-bpp]
    p = left + up - upleft
    pa, pb, pc = np.abs(p - left), np.abs(p - up), np.abs(p - upleft)
    pred = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, upleft))
    framed = np.empty((h, rows.shape[1] + 1), dtype=np.uint8)
    framed[:, 0] = 4
    framed[:, 1:] = ((rows - pred) & 0xFF).astype(np.uint8)
    return framed.tobytes()


def quantise(rgba, colours=256, seed=1, iterations=8, sample=40000):
    """Deterministic k-means palette for an image; returns (palette Nx4, indices HxW)."""
    flat = rgba.reshape(-1, 4)
    unique, inverse = np.unique(flat, axis=0, return_inverse=True)
    if len(unique) <= colours:
        return unique.astype(np.uint8), inverse.reshape(rgba.shape[:2]).astype(np.uint8)
    rng = make_rng(seed)
    pick = flat[rng.choice(len(flat), size=min(sample, len(flat)), replace=False)].astype(np.float32)
    order = np.argsort(pick[:, :3].sum(axis=1) + pick[:, 3] * 4.0, kind="stable")
    centres = pick[order[np.linspace(0, len(order) - 1, colours).astype(int)]].copy()
    for _ in range(iterations):
        labels = _nearest(pick, centres)
        sums = np.zeros_like(centres)
        np.add.at(sums, labels, pick)
        counts = np.bincount(labels, minlength=colours)[:, None]
        centres = np.where(counts > 0, sums / np.maximum(counts, 1), centres)
    palette = np.clip(np.rint(centres), 0, 255).astype(np.uint8)
    indices = _nearest(flat.astype(np.float32), palette.astype(np.float32))
    return palette, indices.reshape(rgba.shape[:2]).astype(np.uint8)


def _nearest(points, centres, chunk=65536):
    cn = (centres * centres).sum(axis=1)
    out = np.empty(len(points), dtype=np.int64)
    for start in range(0, len(points), chunk):
        block = points[start:start + chunk]
        dist = cn[None, :] - 2.0 * block @ centres.T
        out[start:start + chunk] = np.argmin(dist, axis=1)
    return out


def save_png(path, rgba, palette=False):
    """Write RGBA (uint8 HxWx4) as PNG; `palette` writes an indexed image instead.

    Output depends only on the pixels (no timestamps), so reruns are identical."""
    rgba = np.array(rgba, dtype=np.uint8)
    rgba[rgba[..., 3] == 0] = 0  # invisible pixels carry no colour: smaller, stable files
    h, w = rgba.shape[:2]
    if palette:
        pal, idx = quantise(rgba)
        header = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
        chunks = [_chunk(b"IHDR", header), _chunk(b"PLTE", pal[:, :3].tobytes())]
        if (pal[:, 3] < 255).any():
            chunks.append(_chunk(b"tRNS", pal[:, 3].tobytes()))
        data = _filtered_rows(idx)
    else:
        opaque = bool((rgba[..., 3] == 255).all())
        img = rgba[..., :3] if opaque else rgba
        header = struct.pack(">IIBBBBB", w, h, 8, 2 if opaque else 6, 0, 0, 0)
        chunks = [_chunk(b"IHDR", header)]
        data = _paeth_rows(np.ascontiguousarray(img))
    chunks.append(_chunk(b"IDAT", zlib.compress(data, 9)))
    chunks.append(_chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))


def load_png(path):
    """Read back a PNG through cairo as straight RGBA (for checks and reuse)."""
    surface = cairo.ImageSurface.create_from_png(path)
    h, w, stride = surface.get_height(), surface.get_width(), surface.get_stride()
    raw = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    premul = raw.reshape(h, w, 4).astype(np.float32)
    if surface.get_format() != cairo.FORMAT_ARGB32:
        premul[..., 3] = 255.0
    return unpremultiply(premul[..., [2, 1, 0, 3]])
