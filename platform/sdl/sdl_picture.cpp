// Picture decoding with SDL2_image's PNG loader alone: no content sniffing, so a ".png" never reaches the SVG, XCF
// or TGA parsers, and the header's size is checked before anything is decoded. The decoded rows are converted
// straight into the caller's pixels: one copy, whatever format the file had.
#include <SDL_image.h>

#include "platform/sdl/sdl_pixels.h"

namespace {

SDL_Surface* decodePng(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    unsigned char header[kPngHeaderBytes];
    const bool sane = SDL_RWread(file, header, 1, kPngHeaderBytes) == kPngHeaderBytes && isSanePngHeader(header) &&
                      SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
    SDL_Surface* loaded = sane ? IMG_LoadPNG_RW(file) : nullptr;
    SDL_RWclose(file);
    return loaded;
}

} // namespace

bool decodePictureFile(const std::string& path, cPixels& out)
{
    SDL_Surface* loaded = decodePng(path);
    if (!loaded) return false;
    const bool converted = toArgbPixels(loaded, out);
    SDL_FreeSurface(loaded);
    return converted;
}
