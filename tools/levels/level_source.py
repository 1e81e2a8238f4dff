"""Level sources: a small shape language read into a grid of cells, then autotiled.

A source file (tools/levels/maps/*.txt) holds key lines (name, file, theme, music,
size, start, exit) and shape lines over inclusive tile rectangles; later shapes
paint over earlier ones. '#' starts a comment. Plain python3, standard library only.

    ground  c0 r0 c1 r1   solid earth, edges and grass picked from its neighbours
    ledge   c0 r0 c1 r1   solid thin platform
    cave    c0 r0 c1 r1   walk-through back wall (dark earth behind the action)
    secret  c0 r0 c1 r1   looks like earth, drawn in front of the player, not solid
    clear   c0 r0 c1 r1   empty
    deco    NAME c r      a walk-through ornament in one cell (see DECORATIONS)
    drawn   c r           a block the route expects the player to draw (not in the file)
"""
from dataclasses import dataclass, field

EMPTY, GROUND, LEDGE, CAVE, SECRET, DECO = ".", "#", "=", ":", "%", "*"
SHAPES = {"ground": GROUND, "ledge": LEDGE, "cave": CAVE, "secret": SECRET, "clear": EMPTY}

# Tileset layout, 8 x 8 cells of 32 x 32 pixels (tile n is cell n % 8, n // 8).
EARTH_BY_EXPOSURE = 0   # 0..15: earth, index = exposed sides (1 top, 2 right, 4 bottom, 8 left)
EARTH_INNER_EXTRA = 16  # 16..19: more buried earth, so large areas do not repeat
EARTH_TOP_EXTRA = 20    # 20..23: more grassy tops
LEDGE_LEFT, LEDGE_MIDDLE, LEDGE_RIGHT, LEDGE_SINGLE = 24, 25, 26, 27
CAVE_FIRST, CAVE_COUNT = 28, 4  # 28..31: back wall
DECORATIONS = {"flower": 32, "tuft": 33, "pebble": 34, "sprout": 35,
               "bush": 36, "post": 37, "arrowright": 38, "arrowleft": 39}
FLAG_TOP, FLAG_POLE, FLAG_FOOT = 40, 41, 42  # the banner that marks the exit
CAVE_LEDGE_OFFSET = 19  # 43..46: the four ledges again, on the back wall, for ledges inside a cave
EMPTY_TILE = 64  # never drawn

EXPOSED_TOP, EXPOSED_RIGHT, EXPOSED_BOTTOM, EXPOSED_LEFT = 1, 2, 4, 8


@dataclass
class Tile:
    solid: bool
    index: int
    front: bool


@dataclass
class LevelSource:
    name: str = ""
    file: str = ""
    theme: str = ""
    music: str = ""
    columns: int = 0
    rows: int = 0
    start: tuple = (0, 0)
    exit: tuple = (0, 0)
    cells: list = field(default_factory=list)        # cells[r][c]: one of the cell kinds
    decorations: dict = field(default_factory=dict)  # (c, r) -> tile index
    drawn: list = field(default_factory=list)        # (c, r) of blocks the route draws

    @property
    def tileset(self):
        return f"tiles_{self.theme}.png"

    @property
    def backdrop(self):
        return f"backdrop_{self.theme}.png"

    def cell(self, c, r):
        """Kind of cell (c, r); outside the level is empty, like the game's blank tiles."""
        if 0 <= c < self.columns and 0 <= r < self.rows:
            return self.cells[r][c]
        return EMPTY

    def is_solid(self, c, r):
        return self.cell(c, r) in (GROUND, LEDGE)


class SourceError(ValueError):
    pass


def parse(text, origin="<source>"):
    level = LevelSource()
    for number, raw in enumerate(text.splitlines(), 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        try:
            _apply_line(level, words)
        except (ValueError, IndexError) as err:
            raise SourceError(f"{origin}:{number}: {err}: {raw.strip()}") from None
    _add_exit_flag(level)
    return level


def _apply_line(level, words):
    key, args = words[0], words[1:]
    if key in ("name", "file", "theme", "music"):
        setattr(level, key, " ".join(args))
    elif key == "size":
        level.columns, level.rows = int(args[0]), int(args[1])
        level.cells = [[EMPTY] * level.columns for _ in range(level.rows)]
    elif key in ("start", "exit"):
        setattr(level, key, (int(args[0]), int(args[1])))
    elif key in SHAPES:
        _paint(level, SHAPES[key], *map(int, args[:4]))
    elif key == "drawn":
        c, r = int(args[0]), int(args[1])
        _check_inside(level, c, r)
        level.drawn.append((c, r))
    elif key == "deco":
        c, r = int(args[1]), int(args[2])
        _check_inside(level, c, r)
        level.cells[r][c] = DECO
        level.decorations[(c, r)] = DECORATIONS[args[0]]
    else:
        raise ValueError(f"unknown key '{key}'")


def _check_inside(level, c, r):
    if not level.cells:
        raise ValueError("shape before 'size'")
    if not (0 <= c < level.columns and 0 <= r < level.rows):
        raise ValueError(f"cell ({c}, {r}) outside the level")


def _paint(level, kind, c0, r0, c1, r1):
    _check_inside(level, c0, r0)
    _check_inside(level, c1, r1)
    for r in range(min(r0, r1), max(r0, r1) + 1):
        for c in range(min(c0, c1), max(c0, c1) + 1):
            level.cells[r][c] = kind
            level.decorations.pop((c, r), None)


def _add_exit_flag(level):
    """A banner on a pole stands where the exit circle hangs, when there is ground to plant it in."""
    c, r = level.exit[0] // 32, level.exit[1] // 32
    if not level.is_solid(c, r + 2):
        return
    for row, index in ((r - 1, FLAG_TOP), (r, FLAG_POLE), (r + 1, FLAG_FOOT)):
        if 0 <= row < level.rows and 0 <= c < level.columns and level.cells[row][c] == EMPTY:
            level.cells[row][c] = DECO
            level.decorations[(c, row)] = index


def _variant(c, r, count):
    """A stable pseudo-random pick per cell, so regenerating gives the same map."""
    h = (c * 73856093) ^ (r * 19349663)
    return (h >> 4) % count


def _earthy(level, c, r):
    return level.cell(c, r) in (GROUND, SECRET)


def earth_index(level, c, r):
    exposed = 0
    if not _earthy(level, c, r - 1) and r > 0:
        exposed |= EXPOSED_TOP
    if not _earthy(level, c + 1, r) and c + 1 < level.columns:
        exposed |= EXPOSED_RIGHT
    if not _earthy(level, c, r + 1) and r + 1 < level.rows:
        exposed |= EXPOSED_BOTTOM
    if not _earthy(level, c - 1, r) and c > 0:
        exposed |= EXPOSED_LEFT
    if exposed == 0 and _variant(c, r, 3) == 0:
        return EARTH_INNER_EXTRA + _variant(c + 7, r, 4)
    if exposed == EXPOSED_TOP and _variant(c, r, 2) == 0:
        return EARTH_TOP_EXTRA + _variant(c, r + 3, 4)
    return EARTH_BY_EXPOSURE + exposed


def ledge_index(level, c, r):
    left = level.cell(c - 1, r) == LEDGE
    right = level.cell(c + 1, r) == LEDGE
    if left and right:
        index = LEDGE_MIDDLE
    elif right:
        index = LEDGE_LEFT
    elif left:
        index = LEDGE_RIGHT
    else:
        index = LEDGE_SINGLE
    in_cave = CAVE in (level.cell(c, r - 1), level.cell(c, r + 1))
    return index + CAVE_LEDGE_OFFSET if in_cave else index


def tile_at(level, c, r):
    kind = level.cell(c, r)
    if kind == GROUND:
        return Tile(True, earth_index(level, c, r), False)
    if kind == SECRET:
        return Tile(False, earth_index(level, c, r), True)
    if kind == LEDGE:
        return Tile(True, ledge_index(level, c, r), False)
    if kind == CAVE:
        return Tile(False, CAVE_FIRST + _variant(c, r, CAVE_COUNT), False)
    if kind == DECO:
        return Tile(False, level.decorations[(c, r)], False)
    return Tile(False, EMPTY_TILE, False)


def tiles(level):
    """Every tile, row 0 first, each row from column 0: the order the level file lists them."""
    return [[tile_at(level, c, r) for c in range(level.columns)] for r in range(level.rows)]
