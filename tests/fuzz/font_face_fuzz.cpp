// Font files through the game's font face: opened, sized to two cell heights (one bold and italic), measured and a
// line rasterised. Whatever the file, a face comes out near the asked height (the installed one standing in for a
// refused file) and no line is rasterised larger than the screen allows.
#include "tests/fuzz/fuzz_game.h"

#include "platform/font_face.h"
#include "platform/picture.h"
#include "platform/screen_size.h"
#include "platform/texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kLine = "Score: 12345 Bebos 3/10";

void tryFace(const std::string& path, int height, bool styled)
{
    cFontFace* face = openFontFace({path, "Liberation Sans", height, styled, styled});
    if (!face) return;
    if (lineHeight(*face) > 2 * height) std::abort();
    textWidth(*face, kLine);
    int width = 0;
    int lineHeightPx = 0;
    if (cTexture* line = rasteriseLine(*face, kLine, width, lineHeightPx)) {
        if (width > static_cast<int>(kMaxPictureSidePx) || lineHeightPx > kScreenHeight) std::abort();
        destroyTexture(line);
    }
    closeFontFace(face);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGameOnce();
    const std::string path = writeScratchFile("fuzz.ttf", data, size);
    tryFace(path, 27, false);
    tryFace(path, 60, true);
    releaseInstalledFaceLookup(); // as the game does at exit, so that leak checks see only what the input left
    return 0;
}
