// The font renderer behind cFontManager: opens a face from a file or by face name, measures and rasterises lines
// in white (the draw colour tints them). Heights are cell heights in pixels.
#pragma once

#include <string>

#include "platform/texture.h"

struct cFontFace;

struct cFontRequest {
    std::string file; // tried first when not empty
    std::string face; // otherwise the installed face of this name (or the closest one)
    int height;       // px, cell height
    bool bold;
    bool italic;
};

cFontFace* openFontFace(const cFontRequest& request); // null when no face could be made
void closeFontFace(cFontFace* face);
// Frees fontconfig's tables (kept for the whole process otherwise, which leak checking reports); the next
// lookup by face name sets them up again. Faces already open stay usable.
void releaseInstalledFaceLookup();
int textWidth(cFontFace& face, const std::string& text);
int lineHeight(const cFontFace& face);
// The characters of the text that the face has no glyph for, in order (a byte past ASCII counts as one).
std::string missingGlyphs(cFontFace& face, const std::string& text);
// The height in pixels of the character's outline as the face draws it; 0 without a glyph.
int glyphHeight(cFontFace& face, char character);
// A texture of exactly width x height pixels holding the line in white; null for an empty or failed line.
cTexture* rasteriseLine(cFontFace& face, const std::string& text, int& width, int& height);
