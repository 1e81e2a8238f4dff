#!/usr/bin/python3
"""Copies the game's open fonts from Debian's font packages into assets/fonts/.

The game asks for each font by a face name equal to its file name without the
extension, so every copy is renamed inside too (which the SIL Open Font
License also asks of a modified font), the wide body face is narrowed, and the
package's copyright file is put beside it as its licence text. Reruns give
byte-identical files.
"""
import os
import sys

from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "fonts")

# game name, Debian package, source file, why this face, width (1.0: as drawn), glyphs drawn larger,
# word space in em (None: as drawn), signs stretched to the capitals' height
FONTS = [
    ("Gadzoox", "fonts-cabinsketch",
     "/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf",
     "titles: bold letters hatched like crayon strokes", 1.0, "", None, ""),
    # Humor Sans writes capitals only, which run wide, with a wide word space: narrowed, and the
    # space made an ordinary one, so that the screens' labels stay on one line and clear of the
    # screen's edge ("Effects Volume" is right-aligned in a 175-pixel box that starts at the edge).
    ("Galapogos BRK", "fonts-humor-sans",
     "/usr/share/fonts/truetype/humor-sans/Humor-Sans.ttf",
     "body text: a plain hand-written look that stays legible at 24 px", 0.82, "", 0.35, "/\\"),
    ("Seriffic Grunge", "fonts-leckerli-one",
     "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
     "button labels and HUD: fat, friendly, readable over paper", 1.0, "+-", None, ""),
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


def stretch_to_capitals(font, characters):
    """Scales the glyphs of `characters` from the baseline up to the height of the capitals, widening their advance
    to match. Humor Sans draws its slash and backslash only as tall as its small letters, and it writes capitals
    only: between two words of capitals such a sign reads as a gap ("PRODUCER ARTIST")."""
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    cmap = font.getBestCmap()
    capital = glyphs[cmap[ord("X")]]
    capital.recalcBounds(glyphs)
    for name in sorted({cmap[ord(c)] for c in characters}):
        glyph = glyphs[name]
        glyph.recalcBounds(glyphs)
        scale = (capital.yMax - capital.yMin) / (glyph.yMax - glyph.yMin)
        advance, left_bearing = metrics[name]
        grow = (glyph.xMax - glyph.xMin) * (scale - 1.0)
        glyph.coordinates.translate((-glyph.xMin, -glyph.yMin))
        glyph.coordinates.scale((scale, scale))
        glyph.coordinates.translate((left_bearing, capital.yMin))
        glyph.coordinates.toInt()
        glyph.recalcBounds(glyphs)
        metrics[name] = (round(advance + grow), glyph.xMin)


def set_word_space(font, em):
    """Sets the advance of the space to `em` of the em square."""
    metrics = font["hmtx"].metrics
    name = font.getBestCmap()[ord(" ")]
    metrics[name] = (round(em * font["head"].unitsPerEm), metrics[name][1])


def licence_text(family, package, source, reason, width, enlarged, word_space, stretched):
    with open(os.path.join("/usr/share/doc", package, "copyright"), encoding="utf-8") as f:
        copyright_file = f.read()
    glyphs = ("the glyphs are unchanged" if width == 1.0 and not enlarged
              else f"the glyphs are narrowed to {round(width * 100)} % of their width" if width != 1.0
              else f"the glyphs {' and '.join(repr(c) for c in enlarged)} are drawn {SIGN_SCALE} times larger")
    if word_space is not None:
        glyphs += f" and the word space is {word_space} em wide"
    if stretched:
        glyphs += f"; the signs {' and '.join(repr(c) for c in stretched)} reach the capitals' height"
    header = (f"{family}.ttf is {os.path.basename(source)} from the Debian package "
              f"{package}, renamed inside to \"{family}\" so that the game finds it by "
              f"that face name; {glyphs}. Used for {reason}.\n"
              f"It stays under the SIL Open Font License 1.1; the package's copyright "
              f"file follows.\n\n")
    return header + copyright_file


def make_font(family, package, source, reason, width, enlarged, word_space, stretched):
    font = TTFont(source, recalcTimestamp=False)
    rename(font, family)
    if width != 1.0:
        narrow(font, width)
    if enlarged:
        enlarge(font, enlarged, SIGN_SCALE)
    if word_space is not None:
        set_word_space(font, word_space)
    if stretched:
        stretch_to_capitals(font, stretched)
    font.save(os.path.join(OUT_DIR, family + ".ttf"))
    with open(os.path.join(OUT_DIR, family + ".license.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(family, package, source, reason, width, enlarged, word_space, stretched))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for entry in FONTS:
        if not os.path.exists(entry[2]):
            sys.exit(f"missing {entry[2]}: run tools/audio/install-deps")
        make_font(*entry)
        print("wrote", entry[0] + ".ttf")


if __name__ == "__main__":
    main()
