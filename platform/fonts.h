// Font table and text drawing: fonts from files in "assets/fonts/" or installed faces by name, under small ids;
// font 0 is 15-pixel Arial and the fallback. Rendered lines are cached, so unchanged text costs no rasterising.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/font_face.h"
#include "platform/graphics.h"
#include "platform/text_layout.h"

// A rendered line kept for reuse.
struct cCachedLine {
    cTexture* texture;
    int width;
    int height;
};

class cFontManager {
public:
    explicit cFontManager(cGraphics* owner);
    ~cFontManager();
    cFontManager(const cFontManager&) = delete;
    cFontManager& operator=(const cFontManager&) = delete;

    unsigned loadFont(std::string name, bool systemFont, int height, bool bold, bool italic);
    void drawText(unsigned fontId, const char* text, int x, int y, tColor colour);
    void drawTextInRect(unsigned fontId, const char* text, const destRect* area, tColor colour, unsigned format);
    void drawTextShadowed(unsigned fontId, const char* text, const destRect* area, tColor colour, tColor shadowColour,
                          unsigned format);
    void releaseAll();

    // The characters of the text that font fontId cannot draw.
    std::string missingGlyphs(unsigned fontId, const std::string& text) const;
    int glyphHeight(unsigned fontId, char character) const; // px, as font fontId draws it
    // Told of every line of text drawn, with the font drawing it (tests check them all).
    using tTextWatch = void (*)(unsigned fontId, const std::string& text);
    tTextWatch textWatch = nullptr;

    // Where each line of text would go, without drawing.
    std::vector<cTextLine> layout(unsigned fontId, const char* text, const destRect& area, unsigned format);
    std::size_t fontCount() const { return fontTable.size(); }
    const std::vector<std::string>& registeredFiles() const { return fontFiles; }
    std::size_t cachedLineCount() const { return lineCache.size(); }
    unsigned long rasterisedLineCount() const { return linesRasterised; }

private:
    using CacheKey = std::pair<const cFontFace*, std::string>;
    struct cCacheSlot {
        cCachedLine line;
        std::list<CacheKey>::iterator recency;
    };

    cFontFace* face(unsigned fontId) const;
    void draw(unsigned fontId, const char* text, const destRect& area, tColor colour, unsigned format);
    void drawLine(cFontFace& fontFace, const cTextLine& line, const destRect& area, tColor colour, unsigned format);
    const cCachedLine* cachedLine(cFontFace& fontFace, const std::string& text);
    void evictOldestLine();
    void forgetLinesOf(const cFontFace* fontFace);

    cGraphics* graphics;
    std::string fontPath;
    std::map<unsigned, cFontFace*> fontTable;
    std::vector<std::string> fontFiles; // registered font files, in registration order
    std::map<CacheKey, cCacheSlot> lineCache;
    std::list<CacheKey> recentLines; // most recently drawn first
    unsigned long linesRasterised = 0;
};

extern cFontManager* gFonts;
