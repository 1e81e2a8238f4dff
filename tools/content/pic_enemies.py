"""Enemy sheets: paper plane, chalk crusher, tape spider and walking pen.

All face right in their first look (the game mirrors them with `flip`)."""
import math

from crayon import (BLACK, RED, SKY, WHITE, crayon_shape, crayon_stroke, ellipse_points, make_rng,
                    rect_points, shade)
from sheet_kit import INK, MID, Sheet, dot, eye, limb, save_texture

PAPER_WHITE = (0.98, 0.97, 0.93)
FOLD = (0.80, 0.82, 0.86)
CHALK = (0.97, 0.97, 0.95)
TAPE = (0.86, 0.80, 0.62)
PEN_BODY = (0.16, 0.16, 0.20)
PEN_SHINE = (0.42, 0.44, 0.52)


# ---------------------------------------------------------------- paper plane


def plane(ctx, rng, cx, cy, width_scale, tilt, flap):
    """A folded paper dart seen from the side; `width_scale` < 1 foreshortens a turn."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(tilt)
    ctx.scale(width_scale, 1.0)
    wing = [(-42, -6 - flap), (44, 2), (-30, 8)]
    body = [(-42, 4), (44, 2), (-36, 16)]
    crayon_shape(ctx, body, FOLD, rng, outline=INK, outline_width=1.4, wobble_amount=0.3, spacing=2.0)
    crayon_shape(ctx, wing, PAPER_WHITE, rng, outline=INK, outline_width=1.5, hatch=(0.88, 0.90, 0.94),
                 wobble_amount=0.3)
    crayon_stroke(ctx, [(-40, 5), (42, 2)], INK, 1.0, rng, passes=1, jitter=0.2)
    eye(ctx, 18, 0, 3.2, look=(0.7, 0.1), rng=rng)
    crayon_stroke(ctx, [(13, -5), (22, -3)], BLACK, 1.3, rng, passes=1, jitter=0.1)  # a frown
    ctx.restore()


def plane_front(ctx, rng, cx, cy):
    """Nose-on view in the middle of a turn: a paper V with the eye looking out."""
    crayon_shape(ctx, [(cx - 34, cy - 10), (cx, cy + 6), (cx + 34, cy - 10), (cx, cy + 2)],
                 PAPER_WHITE, rng, outline=INK, outline_width=1.4, wobble_amount=0.3)
    crayon_shape(ctx, [(cx - 3, cy + 2), (cx + 3, cy + 2), (cx, cy + 20)], FOLD, rng, outline=INK,
                 outline_width=1.2, wobble_amount=0.2)
    eye(ctx, cx, cy - 1, 3.6, look=(0.0, 0.2), rng=rng)


def make_plane_sheet():
    sheet = Sheet(800, 120, 100, 60)
    for col in range(8):
        p = 2 * math.pi * col / 8
        with sheet.frame(col, 0) as ctx:
            plane(ctx, make_rng(3000 + col), 50, 28 + 2.5 * math.sin(p), 1.0, 0.04 * math.cos(p),
                  2.5 * math.sin(2 * p))
            for i in range(3):  # speed lines
                y = 22 + i * 8 + 2.5 * math.sin(p)
                crayon_stroke(ctx, [(2 + i * 3 + col % 2, y), (10 + i * 3, y)], (0.6, 0.6, 0.65), 1.0,
                              make_rng(3100 + col * 3 + i), passes=1, jitter=0.2)
    turns = [(0.55, 0.0), None, (-0.55, 0.0)]
    for col, turn in enumerate(turns):
        with sheet.frame(col, 60) as ctx:
            rng = make_rng(3200 + col)
            if turn is None:
                plane_front(ctx, rng, 50, 28)
            else:
                plane(ctx, rng, 50, 28, turn[0], 0.0, 0.0)
    return save_texture("plane_sprite_sheet.png", sheet.finish(13, wax=0.2))


# ---------------------------------------------------------------- chalk crusher


def make_chalk_sheet():
    sheet = Sheet(128, 128, 100, 100)
    with sheet.frame(0, 0) as ctx:
        rng = make_rng(3300)
        bottom = [(78 - 56 * i / 12, 88 + 7 * math.sin(math.pi * i / 12)) for i in range(13)]
        crayon_shape(ctx, [(22, 12), (78, 12)] + bottom, CHALK, rng, outline=INK, outline_width=2.2,
                     hatch=(0.80, 0.86, 0.94), spacing=2.6, wobble_amount=0.7)
        crayon_shape(ctx, ellipse_points(50, 12, 28, 7), (0.90, 0.92, 0.96), rng, outline=INK,
                     outline_width=1.6, hatch=(0.82, 0.85, 0.92), wobble_amount=0.4)
        for x0 in (28, 70):  # the stick's rounded sides
            crayon_stroke(ctx, [(x0, 22), (x0 + 1, 84)], (0.78, 0.83, 0.90), 3.0, rng, passes=1)
        for x, tilt in ((38, 1), (62, -1)):  # angry brows and eyes
            crayon_stroke(ctx, [(x - 9, 38 - 4 * tilt), (x + 8, 38 + 4 * tilt)], BLACK, 3.0, rng)
            eye(ctx, x, 50, 6.5, look=(0.0, 0.6), rng=rng)
        crayon_stroke(ctx, [(36, 74), (44, 70), (50, 73), (57, 70), (64, 74)], BLACK, 2.4, rng)
        for i in range(14):  # dust at the crushing edge
            dot(ctx, rng.uniform(18, 82), rng.uniform(93, 99), rng.uniform(0.8, 2.0), (0.93, 0.94, 0.97), 0.8)
    return save_texture("chalk_sprite_sheet.png", sheet.finish(14, wax=0.25))


# ---------------------------------------------------------------- tape spider

SPIDER_Y = 650.0  # 300 px below the frame centre, where the swing's contact circle is


def spider(ctx, rng, look, squash):
    """The sticky-tape spider hanging at the end of its tape; `look` -1..1 turns its face."""
    cx, cy = 40.0, SPIDER_Y
    crayon_shape(ctx, [(37, 350), (43, 350), (43.5, cy - 14), (36.5, cy - 14)], TAPE, rng, outline=shade(TAPE, 0.6),
                 outline_width=0.9, hatch=shade(TAPE, 0.85), spacing=1.6, wobble_amount=0.2, base_alpha=0.6)
    for y in range(380, int(cy) - 30, 70):  # tape wrinkles
        crayon_stroke(ctx, [(37, y), (43, y + 3)], shade(TAPE, 0.7), 0.8, rng, passes=1, jitter=0.1)
    for side in (-1, 1):
        for i in range(4):
            a = -0.5 + i * 0.38
            kx = cx + side * (18 + 4 * math.cos(a)) * squash
            ky = cy - 8 + i * 6
            fx = cx + side * (30 - i * 2) * squash
            fy = ky + 14 + i * 2
            crayon_stroke(ctx, [(cx + side * 8 * squash, cy - 2 + i * 4), (kx, ky - 6), (fx, fy)], INK, 2.2,
                          rng, passes=2, jitter=0.3)
    crayon_shape(ctx, ellipse_points(cx, cy, 17 * squash, 15), (0.35, 0.35, 0.42), rng, outline=BLACK,
                 outline_width=1.8, hatch=(0.22, 0.22, 0.28), spacing=2.0)
    crayon_shape(ctx, ellipse_points(cx + look * 4 * squash, cy - 15, 10 * squash, 8), (0.45, 0.45, 0.52),
                 rng, outline=BLACK, outline_width=1.5)
    for dx in (-4.5, 4.5):
        eye(ctx, cx + (dx + look * 6) * squash, cy - 16, 4.0, look=(look, 0.3), rng=rng)
    crayon_stroke(ctx, [(cx + look * 6 - 4, cy - 7), (cx + look * 6, cy - 5), (cx + look * 6 + 4, cy - 7)],
                  (0.95, 0.95, 0.95), 1.2, rng, passes=1, jitter=0.1)


def make_spider_sheet():
    sheet = Sheet(320, 1400, 80, 700)
    for row, (start, end) in enumerate(((1.0, -1.0), (-1.0, 1.0))):
        row_y = row * 700
        with sheet.frame(0, row_y) as ctx:
            spider(ctx, make_rng(3400 + row), start, 1.0)
        for step in range(3):  # turning from this row's look to the other row's
            t = (step + 1) / 3.0
            look = start + (end - start) * t
            with sheet.frame(1 + step, row_y) as ctx:
                spider(ctx, make_rng(3410 + row * 3 + step), look, 0.75 + 0.25 * abs(look))
    return save_texture("tape_spider_sprite_sheet.png", sheet.finish(15, wax=0.2))


# ---------------------------------------------------------------- walking pen


class PenPose:
    def __init__(self, **kw):
        self.dy = kw.get("dy", 0.0)
        self.lean = kw.get("lean", 0.0)
        self.legs = kw.get("legs", (-0.1, 0.1))
        self.look = kw.get("look", 1.0)  # -1 faces left, 1 faces right, between: turning
        self.eyes = kw.get("eyes", "open")  # open, closed, dizzy, wide
        self.sit = kw.get("sit", 0.0)  # 0 standing .. 1 sitting on the floor, legs out front
        self.squash = kw.get("squash", 1.0)


def pen(ctx, rng, pose):
    ctx.save()
    lean = pose.lean - 0.2 * pose.sit
    ctx.translate(22 + 26 * max(0.0, -lean), 94 + pose.dy + 8 * pose.sit)  # leaning back stays in frame
    ctx.rotate(lean)
    ctx.scale(1.0, pose.squash)
    for i, side in enumerate((-4, 4)):
        angle = pose.legs[i] * (1 - pose.sit) + (1.1 + 0.1 * i) * pose.sit
        fx, fy = limb(ctx, side, -16, angle, 15, rng, colour=BLACK, width=2.4)
        crayon_shape(ctx, rect_points(fx - 3 + 1.5 * pose.look, min(fy, -1.5) - 1.5, 7, 3.5), BLACK,
                     rng, outline=BLACK, outline_width=1, wobble_amount=0.15)
    w = 9.0 * (0.55 + 0.45 * abs(pose.look))
    crayon_shape(ctx, [(-w, -16), (w, -16), (w, -74), (-w, -74)], PEN_BODY, rng, outline=BLACK,
                 outline_width=1.6, hatch=PEN_SHINE, hatch_alpha=0.35, wobble_amount=0.3)
    crayon_shape(ctx, [(-w * 0.8, -16), (w * 0.8, -16), (1.5, -10), (-1.5, -10)], MID, rng, outline=BLACK,
                 outline_width=1.2, wobble_amount=0.1)
    crayon_shape(ctx, [(-w - 1, -74), (w + 1, -74), (w + 1, -88), (-w - 1, -88)], (0.1, 0.1, 0.12), rng,
                 outline=BLACK, outline_width=1.4, wobble_amount=0.2)
    clip_x = -w - 1.5 if pose.look > 0 else w + 1.5
    if abs(pose.look) > 0.3:
        crayon_stroke(ctx, [(clip_x, -86), (clip_x - 2 * math.copysign(1, pose.look), -66)], MID, 2.2, rng,
                      passes=1, jitter=0.1)
    ex = 3.5 * pose.look
    face(ctx, rng, ex, pose)
    ctx.restore()


def face(ctx, rng, ex, pose):
    for dx in (-3.8, 3.8):
        x = ex + dx * (0.6 + 0.4 * abs(pose.look))
        if pose.eyes == "closed":
            crayon_stroke(ctx, [(x - 2.5, -58), (x, -56.5), (x + 2.5, -58)], WHITE, 1.1, rng, passes=1, jitter=0.1)
        elif pose.eyes == "dizzy":
            crayon_stroke(ctx, [(x - 2, -60), (x + 2, -56)], WHITE, 1.2, rng, passes=1, jitter=0.1)
            crayon_stroke(ctx, [(x + 2, -60), (x - 2, -56)], WHITE, 1.2, rng, passes=1, jitter=0.1)
        else:
            r = 3.6 if pose.eyes == "wide" else 3.0
            eye(ctx, x, -58, r, look=(pose.look * 0.7, 0.0), rng=rng)
    if pose.eyes in ("open", "wide"):
        crayon_stroke(ctx, [(ex - 3, -48), (ex, -46.5), (ex + 3, -48)], WHITE, 1.0, rng, passes=1, jitter=0.1)


def stars(ctx, rng, phase):
    for i in range(3):
        a = phase + i * 2 * math.pi / 3
        x, y = 24 + 14 * math.cos(a), 8 + 4 * math.sin(a)
        pts = [(x + (3.5 if k % 2 == 0 else 1.5) * math.cos(k * math.pi / 5 - math.pi / 2),
                y + (3.5 if k % 2 == 0 else 1.5) * math.sin(k * math.pi / 5 - math.pi / 2)) for k in range(10)]
        crayon_shape(ctx, pts, (0.99, 0.84, 0.16), rng, outline=shade(RED, 0.8), outline_width=0.8,
                     wobble_amount=0.1, spacing=1.2)


def zzz(ctx, rng, t):
    for i in range(3):
        k = (t + i / 3.0) % 1.0
        x, y, s = 30 + 10 * k, 62 - 40 * k, 3 + 3 * k
        crayon_stroke(ctx, [(x, y), (x + s, y), (x, y + s), (x + s, y + s)], SKY, 1.2, rng, passes=1, jitter=0.1)


PEN_ROWS = {
    "stand": 0, "walk": 96, "turn": 192, "hop": 288, "bump_a": 672, "bump_b": 768, "bump_c": 864,
    "rest": 960, "get_up": 1056,
}


def pen_frames():
    walk = []
    for i in range(4):
        s = math.sin(2 * math.pi * i / 4 + 0.8)
        walk.append(PenPose(legs=(-0.6 * s, 0.6 * s), dy=-1.2 * abs(s), lean=0.06))
    turn = [PenPose(look=0.5), PenPose(look=0.0), PenPose(look=-0.5)]
    hop_dy = [0, -2, -8, -12, -8, -2, 0]
    hop = [PenPose(dy=d, squash=1.0 + (0.05 if d < -4 else -0.06 if d == 0 else 0),
                   legs=(-0.3, 0.3) if d < -4 else (-0.1, 0.1), eyes="wide") for d in hop_dy]
    bump_a = [PenPose(lean=-0.04 * i, dy=-0.5 * i, eyes="wide" if i < 3 else "dizzy",
                      legs=(-0.2 - 0.05 * i, 0.2)) for i in range(6)]
    bump_b = [PenPose(lean=-0.18 + 0.05 * math.sin(i * math.pi / 2), eyes="dizzy", legs=(-0.4, 0.3)) for i in range(4)]
    bump_c = [PenPose(sit=min(1.0, 0.2 + 0.2 * i), eyes="dizzy", legs=(-0.4, 0.3)) for i in range(5)]
    rest = [PenPose(sit=1.0, eyes="closed", squash=1.0 - 0.02 * math.sin(i * math.pi / 6)) for i in range(12)]
    get_up = [PenPose(sit=max(0.0, 1.0 - 0.12 * i), eyes="closed" if i < 3 else "open",
                      legs=(-0.2, 0.2)) for i in range(10)]
    return {"stand": [PenPose()], "walk": walk, "turn": turn, "hop": hop, "bump_a": bump_a,
            "bump_b": bump_b, "bump_c": bump_c, "rest": rest, "get_up": get_up}


def make_pen_sheet():
    sheet = Sheet(576, 1152, 48, 96)
    for name, poses in pen_frames().items():
        row_y = PEN_ROWS[name]
        for col, pose in enumerate(poses):
            with sheet.frame(col, row_y) as ctx:
                rng = make_rng(3500 + row_y + col)
                pen(ctx, rng, pose)
                if name == "bump_b":
                    stars(ctx, rng, col * math.pi / 6)
                if name == "rest":
                    zzz(ctx, rng, col / 12.0)
    return save_texture("pen_sprite_sheet.png", sheet.finish(16, wax=0.15))


def make_all():
    return [make_plane_sheet(), make_chalk_sheet(), make_spider_sheet(), make_pen_sheet()]
