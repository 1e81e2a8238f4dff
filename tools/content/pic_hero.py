"""The grey crayon hero: walking sheet (48 x 96 frames) and breaking sheet (110 x 96).

Drawn in white and light greys so the power-up colour that the game multiplies in
shows; it faces right, feet on the frame's bottom edge."""
import math

from crayon import BLACK, crayon_shape, crayon_stroke, make_rng, rect_points
from sheet_kit import INK, LIGHT, MID, Sheet, dot, eye, limb, save_texture

HIP_Y = 77.0
LEG = 17.0
TIP = [(13, 30), (35, 30), (30, 15), (26.5, 9), (21.5, 9), (18, 15)]
CRACK = [(10, 57), (16, 54), (20, 59), (25, 53), (29, 58), (34, 54), (38, 57)]


class Pose:
    def __init__(self, **kw):
        self.dy = kw.get("dy", 0.0)  # body lift, pixels (negative is up)
        self.lean = kw.get("lean", 0.0)  # radians, forward is positive
        self.squash = kw.get("squash", 1.0)  # vertical scale about the hips
        self.legs = kw.get("legs", (-0.12, 0.12))  # back, front leg angles
        self.knees = kw.get("knees", (0.0, 0.0))
        self.arms = kw.get("arms", (-0.35, 0.35))  # back, front arm angles
        self.look = kw.get("look", (0.6, 0.0))
        self.closed = kw.get("closed", False)
        self.mouth = kw.get("mouth", "smile")
        self.cx = kw.get("cx", 24.0)


def wrapper(ctx, rng):
    """Body of the crayon: a light barrel with a paper wrapper and its zigzag trims."""
    crayon_shape(ctx, rect_points(13, 29, 22, 49), LIGHT, rng, outline=INK, outline_width=1.5,
                 hatch=MID, spacing=2.4, wobble_amount=0.4)
    crayon_shape(ctx, TIP, MID, rng, outline=INK, outline_width=1.4, hatch=(0.62, 0.62, 0.65),
                 wobble_amount=0.3, spacing=2.0)
    for y in (35.0, 70.0):
        zig = [(13 + i * 2.75, y + (1.6 if i % 2 else -1.6)) for i in range(9)]
        crayon_stroke(ctx, zig, INK, 1.1, rng, passes=1, jitter=0.15)


def face(ctx, pose, rng):
    eye(ctx, 26.0, 43.0, 3.3, look=pose.look, rng=rng, closed=pose.closed)
    eye(ctx, 32.5, 43.0, 3.3, look=pose.look, rng=rng, closed=pose.closed)
    if pose.mouth == "smile":
        crayon_stroke(ctx, [(26.5, 51), (29.5, 53.5), (33, 51)], BLACK, 1.2, rng, passes=1, jitter=0.1)
    elif pose.mouth == "o":
        ctx.set_source_rgba(*BLACK, 0.9)
        ctx.set_line_width(1.2)
        ctx.arc(30.0, 52.5, 2.2, 0, 2 * math.pi)
        ctx.stroke()
    elif pose.mouth == "wobbly":
        crayon_stroke(ctx, [(26, 53), (28, 51.5), (30, 53), (32, 51.5), (34, 53)], BLACK, 1.1, rng,
                      passes=1, jitter=0.1)


def body_transform(ctx, pose):
    ctx.translate(pose.cx, HIP_Y + pose.dy)
    ctx.rotate(pose.lean)
    ctx.scale(1.0, pose.squash)
    ctx.translate(-24.0, -HIP_Y)


def shoe(ctx, x, y, rng):
    crayon_shape(ctx, [(x - 3.5, y - 2.5), (x + 5.5, y - 2.5), (x + 5.5, y + 1.5), (x - 3.5, y + 1.5)],
                 MID, rng, outline=INK, outline_width=1.2, wobble_amount=0.2, spacing=1.6)


def hero(ctx, pose, rng):
    hip_x, hip_y = pose.cx, HIP_Y + pose.dy
    for i, side in enumerate((-4.0, 4.0)):
        fx, fy = limb(ctx, hip_x + side, hip_y - 2, pose.legs[i], LEG, rng,
                      bend=pose.knees[i])
        shoe(ctx, fx, min(fy, 93.0), rng)
    ctx.save()
    body_transform(ctx, pose)
    limb(ctx, 15.0, 50.0, -pose.arms[0], 15.0, rng, bend=-1.5)
    wrapper(ctx, rng)
    face(ctx, pose, rng)
    limb(ctx, 34.0, 50.0, pose.arms[1], 15.0, rng, bend=1.5)
    ctx.restore()


def idle_poses():
    calm = dict(arms=(0.25, 0.25), look=(0.5, 0.1))
    return [Pose(**calm), Pose(**calm, closed=True), Pose(**calm, closed=True, dy=0.5),
            Pose(arms=(0.28, 0.3), look=(0.7, -0.3), dy=0.2)]


def run_poses():
    poses = []
    for i in range(8):
        p = 2 * math.pi * i / 8
        swing = math.sin(p)
        poses.append(Pose(dy=-1.8 * abs(math.cos(p)), lean=0.13,
                          legs=(-0.75 * swing, 0.75 * swing),
                          knees=(2.5 * max(swing, 0), 2.5 * max(-swing, 0)),
                          arms=(-0.9 * swing, -0.9 * swing), look=(0.9, 0.0),
                          mouth="smile" if i % 4 else "o"))
    return poses


def jump_poses():
    return [
        Pose(dy=3.0, squash=0.9, legs=(-0.5, 0.5), knees=(-3, 3), arms=(0.7, 0.6), look=(0.6, 0.4)),
        Pose(dy=-2.0, squash=1.06, legs=(-0.05, 0.05), arms=(2.6, 2.5), look=(0.5, -0.6), mouth="o"),
        Pose(dy=-3.0, squash=1.04, legs=(-0.25, 0.35), knees=(2, 3), arms=(2.8, 2.7), look=(0.6, -0.7),
             mouth="o"),
        Pose(dy=-4.0, legs=(-0.6, 0.9), knees=(3, 4), arms=(2.5, 2.5), look=(0.8, -0.4)),
        Pose(dy=-4.0, legs=(-0.45, 0.8), knees=(3, 3), arms=(2.3, 2.3), look=(0.8, 0.1)),
    ]


def make_hero_sheet():
    sheet = Sheet(384, 288, 48, 96)
    rows = [(0, idle_poses()), (96, run_poses()), (192, jump_poses())]
    for row_y, poses in rows:
        for col, pose in enumerate(poses):
            with sheet.frame(col, row_y) as ctx:
                hero(ctx, pose, make_rng(1000 + row_y + col))
    return save_texture("grey_sprite_sheet.png", sheet.finish(11, wax=0.22))


# ---------------------------------------------------------------- breaking apart


def clip_crack(ctx, above):
    """Clip to the part of the body above (or below) the zigzag crack."""
    edge = -10.0 if above else 110.0
    pts = [(0.0, edge)] + CRACK + [(60.0, CRACK[-1][1]), (60.0, edge)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.clip()


def crack_line(ctx, rng, width):
    crayon_stroke(ctx, CRACK[1:-1], BLACK, width, rng, passes=1, jitter=0.2)


def broken_body(ctx, rng, pose, top_shift=(0.0, 0.0), top_turn=0.0, cracked=0.0):
    """The crayon in two halves: the lower stays on its legs, the upper can move."""
    ctx.save()
    body_transform(ctx, pose)
    ctx.save()
    clip_crack(ctx, above=False)
    wrapper(ctx, rng)
    ctx.restore()
    ctx.save()
    ctx.translate(24 + top_shift[0], 56 + top_shift[1])
    ctx.rotate(top_turn)
    ctx.translate(-24, -56)
    ctx.save()
    clip_crack(ctx, above=True)
    wrapper(ctx, rng)
    face(ctx, pose, rng)
    ctx.restore()
    if cracked > 0:
        crack_line(ctx, rng, cracked)
    ctx.restore()
    ctx.restore()


def crumbs(ctx, rng, cx, base_y, count, spread, height, size=2.8):
    for _ in range(count):
        x = cx + rng.uniform(-spread, spread)
        y = base_y - abs(rng.normal(0, height))
        r = rng.uniform(size * 0.5, size)
        crayon_shape(ctx, [(x - r, y - r), (x + r, y - r * 0.7), (x + r * 0.8, y + r), (x - r, y + r * 0.6)],
                     MID if rng.uniform() < 0.6 else LIGHT, rng, outline=INK, outline_width=0.7,
                     wobble_amount=0.15, spacing=1.2)


def legs(ctx, rng, pose):
    for i, side in enumerate((-4.0, 4.0)):
        fx, fy = limb(ctx, pose.cx + side, HIP_Y + pose.dy - 2, pose.legs[i], LEG, rng, bend=pose.knees[i])
        shoe(ctx, fx, min(fy, 93.0), rng)


def die_frame(ctx, index, rng):
    cx = 29.0
    shocked = Pose(cx=cx, arms=(2.4, 2.4), look=(0.0, -0.3), mouth="o", legs=(-0.2, 0.2))
    if index < 4:
        legs(ctx, rng, shocked)
        ctx.save()
        body_transform(ctx, shocked)
        limb(ctx, 17.0, 50.0, -shocked.arms[0], 15.0, rng)
        limb(ctx, 31.0, 50.0, shocked.arms[1], 15.0, rng)
        ctx.restore()
        turn = (0.0, 0.0, 0.12, 0.35)[index]
        shift = (0.0, 0.0, 1.5, 5.0)[index]
        broken_body(ctx, rng, shocked, top_shift=(shift, -shift * 0.4), top_turn=turn,
                    cracked=(0.0, 1.0, 1.6, 0.0)[index])
        if index == 3:
            crumbs(ctx, rng, cx + 4, 60, 5, 9, 5, size=1.6)
        return
    if index < 8:
        k = index - 4
        sag = Pose(cx=cx, dy=(1.0, 3.0, 6.0, 8.0)[k], squash=(0.98, 0.94, 0.88, 0.84)[k],
                   legs=(-0.5 - 0.2 * k, 0.5 + 0.2 * k), knees=(-2, 2), look=(0.3, 0.8), mouth="wobbly",
                   closed=k >= 2)
        legs(ctx, rng, sag)
        fall = [(10, 6, 0.7), (22, 16, 1.2), (27, 27, 1.57), (29, 27, 1.57)][k]
        broken_body(ctx, rng, sag, top_shift=(fall[0], fall[1]), top_turn=fall[2])
        crumbs(ctx, rng, cx + 20 + 8 * k, 94, 4 + 3 * k, 8 + 4 * k, 3 + k)
        return
    pile(ctx, rng, cx, index == 9)


def pile(ctx, rng, cx, final):
    """What is left: two heaps of crumbs, the wrapper flat, X-eyes on the top heap."""
    crumbs(ctx, rng, cx, 94, 26 if final else 20, 13, 3.5 if final else 6, size=2.6)
    crumbs(ctx, rng, cx + 44, 94, 22 if final else 16, 15, 3.0 if final else 5, size=2.4)
    wrap = [(cx + 30, 90), (cx + 58, 89), (cx + 59, 94), (cx + 29, 95)]
    crayon_shape(ctx, wrap, LIGHT, rng, outline=INK, outline_width=1.1, wobble_amount=0.3, spacing=1.8)
    for x in (cx + 38, cx + 47):
        crayon_stroke(ctx, [(x - 2, 82), (x + 2, 86)], BLACK, 1.2, rng, passes=1, jitter=0.1)
        crayon_stroke(ctx, [(x + 2, 82), (x - 2, 86)], BLACK, 1.2, rng, passes=1, jitter=0.1)
    if not final:
        for i in range(6):
            dot(ctx, cx + rng.uniform(-10, 60), rng.uniform(60, 85), rng.uniform(1.0, 2.2), LIGHT, 0.7)


def make_die_sheet():
    sheet = Sheet(440, 288, 110, 96)
    layout = [(0, range(0, 4)), (96, range(4, 8)), (192, range(8, 10))]
    for row_y, indices in layout:
        for col, index in enumerate(indices):
            with sheet.frame(col, row_y) as ctx:
                die_frame(ctx, index, make_rng(2000 + index))
    return save_texture("grey_die_sheet.png", sheet.finish(12, wax=0.22))


def make_all():
    return [make_hero_sheet(), make_die_sheet()]
