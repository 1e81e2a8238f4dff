// Picture files through the game's picture loader, from the file to the texture on the headless device: any bytes
// either load as a picture of a sane size or are refused.
#include "tests/fuzz/fuzz_game.h"

#include "platform/picture.h"
#include "platform/texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGameOnce();
    cLoadedPicture picture;
    if (!loadPicture(writeScratchFile("fuzz.png", data, size), picture)) return 0;
    const bool sane = picture.texture && picture.width >= 1 && picture.width <= kMaxPictureSidePx &&
                      picture.height >= 1 && picture.height <= kMaxPictureSidePx &&
                      picture.bytes <= std::size_t{picture.width} * picture.height * sizeof(tColor);
    if (!sane) std::abort();
    destroyTexture(picture.texture);
    return 0;
}
