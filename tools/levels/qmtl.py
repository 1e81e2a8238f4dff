"""Writes a level in the game's ".qmtl" text format (header lines, then one record per tile).

The game reads the 13 header lines into 32-character buffers, so every one of them
must stay under 32 characters; records are "<solid><index><front>," with T or F flags.
"""
HEADER_LINE_MAX = 31


def _flag(value):
    return "T" if value else "F"


def _header(level):
    lines = [
        "Glimmerdash level",
        level.name,
        "Tileset:",
        level.tileset,
        "Backdrop 1:",
        level.backdrop,
        "Backdrop 2:",
        level.backdrop,
        "Backdrop 3:",
        level.backdrop,
        "Music:",
        level.music,
        "Size in tiles (columns rows):",
    ]
    for line in lines:
        if len(line) > HEADER_LINE_MAX:
            raise ValueError(f"header line longer than {HEADER_LINE_MAX} characters: {line}")
    return lines


def render(level, tile_rows):
    """The whole file as text."""
    out = _header(level)
    out.append(f"{level.columns} {level.rows}")
    out.append("Player start (x y):")
    out.append(f"{level.start[0]} {level.start[1]}")
    out.append("Exit (x y):")
    out.append(f"{level.exit[0]} {level.exit[1]}")
    out.append("Tiles (solid index front):")
    for row in tile_rows:
        out.append("".join(f"{_flag(t.solid)}{t.index}{_flag(t.front)}," for t in row))
    return "\n".join(out) + "\n"
