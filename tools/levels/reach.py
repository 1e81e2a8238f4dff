"""Where the player can get to: a coarse walk, fall and jump search over standing cells.

The player is 48 x 96 pixels, so it stands on column c covering columns c and c + 1
and needs three free rows above the ground. A plain jump climbs at most
PLAIN_JUMP_ROWS rows, the green power-up's HIGH_JUMP_ROWS, and a jump carries the
player sideways as far as JUMP_COLUMNS_BY_RISE says. Blocks the route draws count as
solid. Conservative on purpose: real play can do a little more.
"""
from collections import deque

PLAIN_JUMP_ROWS = 3
HIGH_JUMP_ROWS = 6
PLAYER_ROWS = 3
# Columns a jump carries the player sideways, by rows climbed (a plain jump rises
# 133 px in 18 frames at 5 px a frame; the green one 215 px).
JUMP_COLUMNS_BY_RISE = {1: 6, 2: 5, 3: 4, 4: 5, 5: 5, 6: 4}


class Terrain:
    def __init__(self, level, dug=()):
        self.level = level
        self.extra = set(level.drawn)
        self.dug = set(dug)

    def solid(self, c, r):
        if (c, r) in self.dug:
            return False
        return (c, r) in self.extra or self.level.is_solid(c, r)

    def clear(self, c0, c1, r0, r1):
        return not any(self.solid(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1))

    def can_stand(self, c, r):
        """Feet on row r, left edge in column c."""
        if c < 0 or c + 1 >= self.level.columns or r <= PLAYER_ROWS or r >= self.level.rows:
            return False
        return (self.solid(c, r) or self.solid(c + 1, r)) and self.clear(c, c + 1, r - PLAYER_ROWS, r - 1)

    def landing(self, c, r):
        """Row the player lands on when it drops down column c from feet row r, or None."""
        for rr in range(r, self.level.rows):
            if not self.clear(c, c + 1, rr - PLAYER_ROWS, rr - 1):
                return None
            if self.can_stand(c, rr):
                return rr
        return None


def reachable(level, start_cell, jump_rows=PLAIN_JUMP_ROWS, dug=()):
    """Set of standing cells (c, r) reachable from start_cell; `dug` cells count as open."""
    terrain = Terrain(level, dug)
    seen = {start_cell}
    todo = deque([start_cell])
    while todo:
        c, r = todo.popleft()
        for nxt in _moves(terrain, c, r, jump_rows):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def _moves(terrain, c, r, jump_rows):
    for step in (-1, 1):
        n = c + step
        if terrain.clear(n, n + 1, r - PLAYER_ROWS, r - 1):
            land = terrain.landing(n, r)
            if land is not None:
                yield n, land
    for step in (-1, 1):
        for rise in range(1, jump_rows + 1):
            top = r - PLAYER_ROWS - rise
            # jumping from the ledge's edge, the player has moved a column on by the time
            # its head climbs past the row above it
            if top < 0 or not terrain.clear(c + step, c + 1 + step, top, r - PLAYER_ROWS - 1):
                break
            for n in range(c + step, c + step * (JUMP_COLUMNS_BY_RISE[rise] + 1), step):
                lo, hi = min(c + step, n), max(c + step, n)
                if not terrain.clear(lo, hi + 1, top, top + PLAYER_ROWS - 1):
                    break
                land = terrain.landing(n, r - rise)
                if land is not None:
                    yield n, land
