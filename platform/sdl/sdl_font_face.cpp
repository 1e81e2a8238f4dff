// Font faces on SDL2_ttf, installed faces found through fontconfig. A face is sized so that its cell height
// (ascent + descent) is the requested height in pixels; a face whose cell cannot be brought near it is refused.
// The game's font files are read whole like its other content, so only a plain file of a sane size is parsed.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>

#include "platform/asset_path.h"
#include "platform/font_face.h"
#include "platform/picture.h"
#include "platform/screen_size.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/whole_file.h"

struct cFontFace {
    TTF_Font* font;
    int cellHeight;        // px
    std::string fileBytes; // what the font reads its glyphs from while it lives; empty for an installed face
};

namespace {

constexpr int kFallbackHeightPx = 16;                // for a height of 0, which asks for "some default size"
constexpr int kSizingPasses = 3;                     // point size converges on the cell height in one or two passes
constexpr std::size_t kMaxFontFileBytes = 16u << 20; // over fifty times our largest face
constexpr int kMaxLineWidthPx = static_cast<int>(kMaxPictureSidePx);

bool ensureTtf() { return TTF_WasInit() || TTF_Init() == 0; }

bool fontconfigStarted = false;

struct cFaceFile {
    std::string path;
    int index = 0;
    bool bold = false;
    bool italic = false;
};

// Best installed match for a face name, as the system font mapper would pick one.
bool findInstalledFace(const std::string& faceName, bool bold, bool italic, cFaceFile& found)
{
    if (!FcInit()) return false;
    fontconfigStarted = true;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (hasFile) found.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    found.bold = weight >= FC_WEIGHT_BOLD;
    found.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    return hasFile;
}

int cellHeightOf(TTF_Font* font) { return TTF_FontHeight(font); } // ascent + descent, the rendered line height

void sizeToCellHeight(TTF_Font* font, int heightPx)
{
    int pointSize = heightPx;
    for (int pass = 0; pass < kSizingPasses; ++pass) {
        const int cell = cellHeightOf(font);
        if (cell == heightPx || cell <= 0) return;
        const int next = (pointSize * heightPx + cell / 2) / cell;
        if (next == pointSize || next <= 0) return;
        pointSize = next;
        TTF_SetFontSize(font, pointSize);
    }
}

// Sizing stops within a pixel or two of the height; a face still far from it has metrics no text can use.
bool isNearHeight(int cellPx, int heightPx) { return std::abs(cellPx - heightPx) <= heightPx / 4 + 1; }

// Sized to the height, or null (and closed) when its cell cannot be brought near it.
TTF_Font* sized(TTF_Font* font, const std::string& shownName, int heightPx)
{
    if (!font) return nullptr;
    sizeToCellHeight(font, heightPx);
    if (isNearHeight(cellHeightOf(font), heightPx)) return font;
    std::fprintf(stderr, "Font \"%s\" asked for a %d px line makes one of %d px; it is not used\n",
                 printableName(shownName).c_str(), heightPx, cellHeightOf(font));
    TTF_CloseFont(font);
    return nullptr;
}

TTF_Font* openInstalled(const std::string& path, int index, int heightPx)
{
    return sized(TTF_OpenFontIndex(path.c_str(), heightPx, index), path, heightPx);
}

// The font reads from `bytes` for as long as it lives.
TTF_Font* openFile(const std::string& path, int heightPx, std::string& bytes)
{
    std::string problem;
    if (!readWholeFile(path, kMaxFontFileBytes, bytes, problem)) {
        std::fprintf(stderr, "Font \"%s\" cannot be read (%s); an installed face stands in\n",
                     printableName(path).c_str(), problem.c_str());
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = memory ? TTF_OpenFontIndexRW(memory, 1, heightPx, 0) : nullptr;
    if (!font) {
        std::fprintf(stderr, "Font \"%s\" cannot be read; an installed face stands in\n", printableName(path).c_str());
        return nullptr;
    }
    return sized(font, path, heightPx);
}

// Styles the file does not have itself are synthesised.
void applyStyle(TTF_Font* font, bool wantBold, bool wantItalic, bool hasBold, bool hasItalic)
{
    int style = TTF_STYLE_NORMAL;
    if (wantBold && !hasBold) style |= TTF_STYLE_BOLD;
    if (wantItalic && !hasItalic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
}

// A line no taller than the screen and no wider than the largest picture.
bool fitsOnScreen(int widthPx, int heightPx)
{
    return widthPx > 0 && heightPx > 0 && widthPx <= kMaxLineWidthPx && heightPx <= kScreenHeight;
}

} // namespace

cFontFace* openFontFace(const cFontRequest& request)
{
    if (!ensureTtf()) return nullptr;
    const int heightPx = request.height == 0 ? kFallbackHeightPx : std::abs(request.height);
    std::string bytes;
    TTF_Font* font = request.file.empty() ? nullptr : openFile(request.file, heightPx, bytes);
    if (font) {
        applyStyle(font, request.bold, request.italic, false, false);
    } else {
        bytes.clear();
        cFaceFile installed;
        if (!findInstalledFace(request.face, request.bold, request.italic, installed)) return nullptr;
        font = openInstalled(installed.path, installed.index, heightPx);
        if (!font) return nullptr;
        applyStyle(font, request.bold, request.italic, installed.bold, installed.italic);
    }
    return new cFontFace{font, cellHeightOf(font), std::move(bytes)};
}

void closeFontFace(cFontFace* face)
{
    if (!face) return;
    TTF_CloseFont(face->font);
    delete face;
}

void releaseInstalledFaceLookup()
{
    if (!fontconfigStarted) return;
    FcFini();
    fontconfigStarted = false;
}

int textWidth(cFontFace& face, const std::string& text)
{
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(face.font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int lineHeight(const cFontFace& face) { return face.cellHeight; }

std::string missingGlyphs(cFontFace& face, const std::string& text)
{
    constexpr unsigned char kLastAscii = 0x7F;
    std::string missing;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code > kLastAscii || TTF_GlyphIsProvided(face.font, code) == 0) missing += c;
    }
    return missing;
}

int glyphHeight(cFontFace& face, char character)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    const auto code = static_cast<unsigned char>(character);
    if (TTF_GlyphIsProvided(face.font, code) == 0 ||
        TTF_GlyphMetrics(face.font, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return 0;
    return maxY - minY;
}

cTexture* rasteriseLine(cFontFace& face, const std::string& text, int& width, int& height)
{
    if (text.empty()) return nullptr;
    // Measured before anything is rasterised: a face's metrics, not the text, may make a line of gigabytes.
    int measuredWidth = 0;
    int measuredHeight = 0;
    if (TTF_SizeUTF8(face.font, text.c_str(), &measuredWidth, &measuredHeight) != 0 ||
        !fitsOnScreen(measuredWidth, measuredHeight))
        return nullptr;
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face.font, text.c_str(), white);
    if (!rendered) return nullptr;
    if (!fitsOnScreen(rendered->w, rendered->h)) {
        SDL_FreeSurface(rendered);
        return nullptr;
    }
    cPixels pixels;
    const bool converted = toArgbPixels(rendered, pixels);
    SDL_FreeSurface(rendered);
    if (!converted) return nullptr;
    width = static_cast<int>(pixels.width);
    height = static_cast<int>(pixels.height);
    return createTexture(width, height, pixels.argb.data());
}
