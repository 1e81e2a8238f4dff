"""What each stage set-up places on top of its level file, in world pixels.

Mirrors the game's stage tables so the map drawer and the design checks can show
and test the levels against them. Points mean what the game means by them:
hints and Bebos by their top-left corner, pens by their sprite's top-left, spiders
by their pivot, chalks, planes and power-ups by their centre; floors are
(column just left of the first piece, row, length).
"""
PEN, SPIDER, CHALK, PLANE = 0, 7, 8, 9

HINT_IMAGES = ["hint_movement.png", "hint_jump.png", "hint_draw.png", "hint_highjump.png",
               "hint_up.png", "hint_down.png", "hint_left.png", "hint_right.png",
               "hint_up_left.png", "hint_up_right.png", "hint_down_left.png", "hint_down_right.png"]

GREEN, RED, BROWN, BLACK = 0xFF00FF00, 0xFFFF0000, 0xFF804000, 0xFF000000
PURPLE, ORANGE, BLUE, YELLOW = 0xFF8000FF, 0xFFFF8000, 0xFF0000FF, 0xFFFFFF00

STAGES = {
    "tutorial.qmtl": {
        "hints": [(0, 320, 1000), (1, 690, 1000), (2, 1000, 875), (8, 2450, 860), (9, 465, 424)],
        "floors": [],
        "enemies": [(PEN, 1152, 640), (PEN, 128, 700), (PEN, 736, 128)],
        "powerups": [],
        "bebos": [(1100, 473, PURPLE), (150, 218, GREEN), (128, 698, ORANGE)],
    },
    "level1final.qmtl": {
        "hints": [(3, 50, 2110), (6, 910, 2233), (4, 170, 2000)],
        "floors": [],
        "enemies": [(PEN, 656, 3168), (SPIDER, 620, 2000), (SPIDER, 170, 1880), (SPIDER, 720, 800),
                    (SPIDER, 320, 0), (PEN, 900, 1900), (PEN, 900, 2848), (PEN, 120, 1760),
                    (PEN, 520, 1480), (PEN, 820, 1480)],
        "powerups": [(GREEN, 128, 2300), (BLACK, 304, 3856)],
        "bebos": [(160, 2264, RED), (900, 2680, BLUE), (304, 570, YELLOW), (768, 952, BROWN)],
    },
    "level1bonus.qmtl": {
        "hints": [],
        "floors": [(33, 43, 3), (17, 40, 4)],
        "enemies": [(PEN, 1408, 1472), (PEN, 640, 1472), (PEN, 96, 32), (PEN, 608, 448),
                    (PEN, 480, 1184), (PEN, 1312, 384), (PEN, 1280, 128), (CHALK, 1120, 864),
                    (CHALK, 320, 64), (CHALK, 608, 608), (CHALK, 288, 672)],
        "powerups": [(RED, 64, 384), (RED, 224, 1536), (GREEN, 1440, 1536), (BROWN, 64, 1248)],
        "bebos": [],
    },
    "level2fin.qmtl": {
        "hints": [(4, 416, 1472), (7, 1234, 1760), (2, 96, 1568)],
        "floors": [(194, 35, 4), (122, 32, 4)],
        "enemies": [(PEN, x, y) for x, y in (
                        (4608, 282), (4960, 300), (5216, 300), (6048, 50), (355, 1344), (200, 736),
                        (510, 520), (1128, 1200), (1250, 96), (1200, 1760), (3840, 384), (3200, 416),
                        (2592, 1344), (3072, 1760), (5984, 1504))]
                   + [(SPIDER, x, y) for x, y in ((728, 310), (600, 0), (4658, 400), (540, 1454))]
                   + [(CHALK, x, y) for x, y in (
                        (256, 320), (1344, 416), (1760, 608), (1760, 160), (2144, 512), (2656, 288),
                        (2784, 288), (3136, 576), (3808, 544), (4288, 576), (4800, 64), (5056, 640),
                        (5248, 992), (5568, 1120), (5888, 992), (6144, 800), (6272, 256))]
                   + [(CHALK, 5312 + 96 * i, 64) for i in range(6)],
        "powerups": [(GREEN, 200, 1832), (GREEN, 4000, 1824), (RED, 4256, 464), (BROWN, 5664, 1312),
                     (BLACK, 6256, 1712)],
        "bebos": [(800, 762, RED), (4288, 410, ORANGE), (6272, 1272, YELLOW), (0, 570, RED),
                  (2048, 378, ORANGE), (3120, 922, YELLOW)],
    },
    "level2bonus.qmtl": {
        "hints": [],
        "floors": [],
        "enemies": [(PEN, x, y) for x, y in (
                        (1184, 384), (1696, 512), (2720, 512), (3712, 512), (3968, 384), (4576, 384),
                        (4768, 224), (4960, 96), (5664, 96), (6016, 224), (6368, 416))]
                   + [(CHALK, 7872, 320), (PLANE, 4288, 512)],
        "powerups": [(RED, 4288, 576), (RED, 2208, 576)],
        "bebos": [],
    },
    "level4fin3.qmtl": {
        "hints": [(2, 64, 320)],
        "floors": [],
        "enemies": [(PLANE, 1580, 256), (PLANE, 2816, 2336), (PLANE, 6144, 1568),
                    (SPIDER, 480, 736), (SPIDER, 1056, 608), (SPIDER, 2624, 2048), (SPIDER, 3040, 2048),
                    (SPIDER, 5440, 2048), (SPIDER, 5984, 1856),
                    (PEN, 1152, 2240), (PEN, 320, 1760), (PEN, 736, 1536), (PEN, 128, 896),
                    (PEN, 2272, 1984), (PEN, 3456, 2016), (PEN, 3648, 2240), (PEN, 4768, 2048)],
        "powerups": [(GREEN, 1048, 400), (GREEN, 4352, 2304), (RED, 96, 2304), (RED, 4672, 1376)],
        "bebos": [(1580, 314, GREEN), (2768, 2458, BLUE), (6272, 2456, PURPLE), (160, 2266, GREEN),
                  (2880, 1274, BLUE), (4672, 1434, PURPLE), (4768, 2074, BLUE), (5216, 2458, PURPLE)],
    },
    "multilevel.qmtl": {  # the arena's exit does nothing, so nobody needs to reach it
        "hints": [], "floors": [], "enemies": [], "powerups": [], "bebos": [], "exit_used": False,
    },
}
