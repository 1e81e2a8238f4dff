// Font manager: font table, DrawText-style layout, and a bounded cache of rendered lines.
#include "platform/fonts.h"

#include <algorithm>

#include "platform/asset_folder.h"
#include "platform/asset_path.h"
#include "platform/picture.h"

// Turns a font id, a text and a rectangle into textured quads. A draw resolves the id to a face,
// has the layout split the text into placed lines, takes each line's white texture from the cache
// or rasterises it, clips it and hands it to the graphics device with the tint colour. The line
// cache and the recency list hold the same keys and must change together. Cache keys contain the
// face pointer, so a face's lines have to go before the face is closed.
cFontManager* gFonts = nullptr;

namespace {

constexpr int kDefaultFontHeightPx = 15;
constexpr const char* kDefaultFace = "Arial";
constexpr std::size_t kFaceNameMaxChars = 31;
constexpr std::size_t kFileExtensionChars = 4; // ".ttf"
constexpr int kShadowOffsetPx = 4;
constexpr std::size_t kMaxCachedLines = 256; // enough for every line of the busiest screen

// Boxes that do not overlap come out with right <= left or bottom <= top, which drawLine tests
// for.
destRect clipped(const destRect& box, const destRect& area)
{
    return {std::max(box.left, area.left), std::max(box.top, area.top), std::min(box.right, area.right),
            std::min(box.bottom, area.bottom)};
}

// Gives the piece as fractions of the whole: for a box from x 10 to 110 and a piece from 10 to 60,
// u runs from 0 to 0.5. The whole must have a width and a height, since both are divisors.
uvRect pieceOf(const destRect& whole, const destRect& piece)
{
    const float width = static_cast<float>(whole.right - whole.left);
    const float height = static_cast<float>(whole.bottom - whole.top);
    return {static_cast<float>(piece.left - whole.left) / width, static_cast<float>(piece.right - whole.left) / width,
            static_cast<float>(piece.top - whole.top) / height, static_cast<float>(piece.bottom - whole.top) / height};
}

// Cuts the last four characters whatever they are: "arial.ttf" gives "arial", and a name of four
// characters or fewer gives an empty string.
std::string faceOfFile(const std::string& name)
{
    return name.size() < kFileExtensionChars ? std::string() : name.substr(0, name.size() - kFileExtensionChars);
}

} // namespace

cFontManager::cFontManager(cGraphics* owner) : graphics(owner), fontPath(assetPath("fonts/"))
{
    // Entry 0 exists from here on even if its face is null, so face() can fall back on at(0)
    // without an exception.
    fontTable[0] = openFontFace({"", kDefaultFace, kDefaultFontHeightPx, false, false});
}

cFontManager::~cFontManager()
{
    releaseAll();
    // releaseAll skips font 0, so its lines and face are released here, in the same order.
    forgetLinesOf(fontTable[0]);
    closeFontFace(fontTable[0]);
    fontTable.clear();
    releaseInstalledFaceLookup();
}

// Returns the new id, or 0 on failure; drawing with that 0 uses the default font.
unsigned cFontManager::loadFont(std::string name, bool systemFont, int height, bool bold, bool italic)
{
    cFontRequest request = {"", name, height, bold, italic};
    if (!systemFont) {
        const std::string path = fontPath + name;
        fontFiles.push_back(path);
        if (isBareAssetName(name)) request.file = path;
        request.face = faceOfFile(name);
    }
    request.face = request.face.substr(0, kFaceNameMaxChars);
    cFontFace* opened = openFontFace(request);
    if (!opened) {
        // Takes back the path registered above, so a font that failed to open is not listed.
        if (!systemFont) fontFiles.pop_back();
        return 0;
    }
    // Font 0 stays and the others are only removed all together, so the table size is the next
    // free id: 1 for the first font loaded, and 1 again after releaseAll.
    const unsigned id = static_cast<unsigned>(fontTable.size());
    fontTable[id] = opened;
    return id;
}

void cFontManager::releaseAll()
{
    for (auto entry = fontTable.begin(); entry != fontTable.end();) {
        if (entry->first == 0) {
            ++entry;
            continue;
        }
        // Must precede the close: a later face at the same address would otherwise match these old
        // lines.
        forgetLinesOf(entry->second);
        closeFontFace(entry->second);
        entry = fontTable.erase(entry);
    }
    fontFiles.clear();
}

cFontFace* cFontManager::face(unsigned fontId) const
{
    const auto found = fontTable.find(fontId);
    return found == fontTable.end() ? fontTable.at(0) : found->second;
}

std::vector<cTextLine> cFontManager::layout(unsigned fontId, const char* text, const destRect& area, unsigned format)
{
    cFontFace* fontFace = face(fontId);
    if (!fontFace || !text) return {};
    return layoutText(text, area, format, lineHeight(*fontFace),
                      [fontFace](const std::string& line) { return textWidth(*fontFace, line); });
}

void cFontManager::drawText(unsigned fontId, const char* text, int x, int y, tColor colour)
{
    // Only the corner of this rectangle counts. Clipping to its zero right and bottom would leave
    // nothing of a line at x = 100, hence kTextNoClip.
    draw(fontId, text, destRect{x, y, 0, 0}, colour, kTextNoClip);
}

void cFontManager::drawTextInRect(unsigned fontId, const char* text, const destRect* area, tColor colour,
                                  unsigned format)
{
    if (area) draw(fontId, text, *area, colour, format | kTextWordBreak);
}

void cFontManager::drawTextShadowed(unsigned fontId, const char* text, const destRect* area, tColor colour,
                                    tColor shadowColour, unsigned format)
{
    if (!area) return;
    // All four edges move by the same amount, so the shadow has the same width to wrap in as the
    // text. It is drawn first and the text covers it.
    const destRect shadow = {area->left + kShadowOffsetPx, area->top + kShadowOffsetPx, area->right + kShadowOffsetPx,
                             area->bottom + kShadowOffsetPx};
    draw(fontId, text, shadow, shadowColour, format | kTextWordBreak);
    draw(fontId, text, *area, colour, format | kTextWordBreak);
}

std::string cFontManager::missingGlyphs(unsigned fontId, const std::string& text) const
{
    cFontFace* fontFace = face(fontId);
    return fontFace ? ::missingGlyphs(*fontFace, text) : text;
}

int cFontManager::glyphHeight(unsigned fontId, char character) const
{
    cFontFace* fontFace = face(fontId);
    return fontFace ? ::glyphHeight(*fontFace, character) : 0;
}

void cFontManager::draw(unsigned fontId, const char* text, const destRect& area, tColor colour, unsigned format)
{
    cFontFace* fontFace = face(fontId);
    if (!fontFace || !graphics) return;
    for (const cTextLine& line : layout(fontId, text, area, format)) {
        // The watcher gets the id really in use, 0 for an unknown one, and hears of empty lines
        // too.
        if (textWatch) textWatch(fontTable.count(fontId) ? fontId : 0, line.text);
        if (!line.text.empty()) drawLine(*fontFace, line, area, colour, format);
    }
}

void cFontManager::drawLine(cFontFace& fontFace, const cTextLine& line, const destRect& area, tColor colour,
                            unsigned format)
{
    const cCachedLine* rendered = cachedLine(fontFace, line.text);
    if (!rendered) return;
    const destRect whole = {line.x, line.y, line.x + rendered->width, line.y + rendered->height};
    const destRect shown = (format & kTextNoClip) ? whole : clipped(whole, area);
    // Nothing left to show; leaving here also keeps pieceOf from dividing by a zero width or
    // height.
    if (shown.right <= shown.left || shown.bottom <= shown.top) return;
    graphics->drawQuad(rendered->texture, pieceOf(whole, shown), shown, colour, 0.0f, false);
}

const cCachedLine* cFontManager::cachedLine(cFontFace& fontFace, const std::string& text)
{
    const CacheKey key(&fontFace, text);
    const auto found = lineCache.find(key);
    if (found != lineCache.end()) {
        // Splicing moves the list node without copying it, so the iterator kept in the slot stays
        // valid.
        recentLines.splice(recentLines.begin(), recentLines, found->second.recency);
        return &found->second.line;
    }
    cCachedLine line = {nullptr, 0, 0};
    line.texture = rasteriseLine(fontFace, text, line.width, line.height);
    if (!line.texture) return nullptr;
    ++linesRasterised;
    // Room is made before the insertion, so the cache never exceeds its limit and the new line
    // cannot be the one evicted.
    if (lineCache.size() >= kMaxCachedLines) evictOldestLine();
    recentLines.push_front(key);
    return &lineCache.emplace(key, cCacheSlot{line, recentLines.begin()}).first->second.line;
}

void cFontManager::evictOldestLine()
{
    // The list must not be empty here. Its last key is needed for the lookup, so it is popped only
    // at the end.
    const auto oldest = lineCache.find(recentLines.back());
    destroyTexture(oldest->second.line.texture);
    lineCache.erase(oldest);
    recentLines.pop_back();
}

void cFontManager::forgetLinesOf(const cFontFace* fontFace)
{
    for (auto slot = lineCache.begin(); slot != lineCache.end();) {
        if (slot->first.first != fontFace) {
            ++slot;
            continue;
        }
        destroyTexture(slot->second.line.texture);
        recentLines.erase(slot->second.recency);
        slot = lineCache.erase(slot);
    }
}
