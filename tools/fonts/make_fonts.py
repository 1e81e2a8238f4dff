#!/usr/bin/python3
"""Copies the game's open fonts from Debian's font packages into assets/fonts/.

The game asks for each font by a face name equal to its file name without the
extension, so every copy is renamed inside too (which the SIL Open Font
License also asks of a modified font), the wide body face is narrowed, and the
package's copyright file is put beside it as its licence text. Reruns give
byte-identical files.
"""
import array
import copy
import os
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import GlyphCoordinates

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "fonts")

# game name, Debian package, source file, why this face, width (1.0: as drawn), glyphs drawn larger,
# word space in em (None: as drawn), missing characters made as mirror images of others (character: its mirror)
FONTS = [
    ("Gadzoox", "fonts-cabinsketch",
     "/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf",
     "titles: bold letters hatched like crayon strokes", 1.0, "", None, {}),
    # Humor Sans writes capitals only, which run wide, with a wide word space: narrowed, and the
    # space made an ordinary one, so that the screens' labels stay on one line and clear of the
    # screen's edge ("Effects Volume" is right-aligned in a 175-pixel box that starts at the edge).
    ("Galapogos BRK", "fonts-humor-sans",
     "/usr/share/fonts/truetype/humor-sans/Humor-Sans.ttf",
     "body text: a plain hand-written look that stays legible at 24 px", 0.82, "", 0.35, {"\\": "/"}),
    ("Seriffic Grunge", "fonts-leckerli-one",
     "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
     "button labels and HUD: fat, friendly, readable over paper", 1.0, "+-", None, {}),
]
# The options screen's volume buttons are labelled "+" and "-" alone; as drawn they are a third of the
# cap height, too small to read at a glance inside a 50-pixel button.
SIGN_SCALE = 2.2

FAMILY_ID, SUBFAMILY_ID, UNIQUE_ID, FULL_ID, POSTSCRIPT_ID = 1, 2, 3, 4, 6
TYPO_FAMILY_ID, TYPO_SUBFAMILY_ID, MAC_FULL_ID = 16, 17, 18


def rename(font, family):
    """Gives the font the family name the game looks it up by."""
    names = font["name"]
    subfamily = names.getDebugName(SUBFAMILY_ID) or "Regular"
    full = family if subfamily == "Regular" else family + " " + subfamily
    postscript = (family + "-" + subfamily).replace(" ", "")
    names.removeNames(nameID=TYPO_FAMILY_ID)
    names.removeNames(nameID=TYPO_SUBFAMILY_ID)
    names.removeNames(nameID=MAC_FULL_ID)
    for record in names.names:
        if record.nameID == FAMILY_ID:
            record.string = family
        elif record.nameID in (UNIQUE_ID, FULL_ID):
            record.string = full
        elif record.nameID == POSTSCRIPT_ID:
            record.string = postscript


def narrow(font, width):
    """Scales every glyph and advance horizontally by `width`."""
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.numberOfContours > 0:
            glyph.coordinates.scale((width, 1.0))
            glyph.coordinates.toInt()
        elif glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * width)
        advance, left_bearing = metrics[name]
        metrics[name] = (round(advance * width), round(left_bearing * width))
    font["OS/2"].xAvgCharWidth = round(font["OS/2"].xAvgCharWidth * width)


def enlarge(font, characters, scale):
    """Scales the glyphs of `characters` about their middle, widening their advance to match."""
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    cmap = font.getBestCmap()
    for name in sorted({cmap[ord(c)] for c in characters}):
        glyph = glyphs[name]
        glyph.recalcBounds(glyphs)
        cx, cy = (glyph.xMin + glyph.xMax) / 2, (glyph.yMin + glyph.yMax) / 2
        advance, _ = metrics[name]
        grow = (glyph.xMax - glyph.xMin) * (scale - 1.0)
        glyph.coordinates.translate((-cx, -cy))
        glyph.coordinates.scale((scale, scale))
        glyph.coordinates.translate((cx + grow / 2, cy))
        glyph.coordinates.toInt()
        glyph.recalcBounds(glyphs)
        metrics[name] = (round(advance + grow), glyph.xMin)


def add_mirrored(font, character, source):
    """Adds `character` as the left-right mirror image of `source` (Humor Sans has a slash but no backslash,
    which the credits write between two roles)."""
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    source_name = font.getBestCmap()[ord(source)]
    name = "uni%04X" % ord(character)
    glyph = copy.deepcopy(glyphs[source_name])
    advance, _ = metrics[source_name]
    glyph.coordinates.scale((-1.0, 1.0))
    glyph.coordinates.translate((advance, 0))
    glyph.coordinates.toInt()
    # A mirror image runs its contours the other way round; TrueType fills by direction.
    start = 0
    points, flags = list(glyph.coordinates), list(glyph.flags)
    for end in glyph.endPtsOfContours:
        points[start:end + 1] = [points[start]] + points[start + 1:end + 1][::-1]
        flags[start:end + 1] = [flags[start]] + flags[start + 1:end + 1][::-1]
        start = end + 1
    glyph.coordinates = GlyphCoordinates(points)
    glyph.flags = array.array("B", flags)
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    glyph.recalcBounds(glyphs)
    font.setGlyphOrder(font.getGlyphOrder() + [name])
    glyphs[name] = glyph
    metrics[name] = (advance, glyph.xMin)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[ord(character)] = name


def set_word_space(font, em):
    """Sets the advance of the space to `em` of the em square."""
    metrics = font["hmtx"].metrics
    name = font.getBestCmap()[ord(" ")]
    metrics[name] = (round(em * font["head"].unitsPerEm), metrics[name][1])


def licence_text(family, package, source, reason, width, enlarged, word_space, mirrored):
    with open(os.path.join("/usr/share/doc", package, "copyright"), encoding="utf-8") as f:
        copyright_file = f.read()
    glyphs = ("the glyphs are unchanged" if width == 1.0 and not enlarged
              else f"the glyphs are narrowed to {round(width * 100)} % of their width" if width != 1.0
              else f"the glyphs {' and '.join(repr(c) for c in enlarged)} are drawn {SIGN_SCALE} times larger")
    if word_space is not None:
        glyphs += f" and the word space is {word_space} em wide"
    for character, source in mirrored.items():
        glyphs += f"; {character!r} is added as the mirror image of {source!r}"
    header = (f"{family}.ttf is {os.path.basename(source)} from the Debian package "
              f"{package}, renamed inside to \"{family}\" so that the game finds it by "
              f"that face name; {glyphs}. Used for {reason}.\n"
              f"It stays under the SIL Open Font License 1.1; the package's copyright "
              f"file follows.\n\n")
    return header + copyright_file


def make_font(family, package, source, reason, width, enlarged, word_space, mirrored):
    font = TTFont(source, recalcTimestamp=False)
    rename(font, family)
    if width != 1.0:
        narrow(font, width)
    if enlarged:
        enlarge(font, enlarged, SIGN_SCALE)
    if word_space is not None:
        set_word_space(font, word_space)
    for character, mirror in mirrored.items():
        add_mirrored(font, character, mirror)
    font.save(os.path.join(OUT_DIR, family + ".ttf"))
    with open(os.path.join(OUT_DIR, family + ".license.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(family, package, source, reason, width, enlarged, word_space, mirrored))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for entry in FONTS:
        if not os.path.exists(entry[2]):
            sys.exit(f"missing {entry[2]}: run tools/audio/install-deps")
        make_font(*entry)
        print("wrote", entry[0] + ".ttf")


if __name__ == "__main__":
    main()
