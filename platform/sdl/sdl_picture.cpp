// Picture decoding with SDL2_image's PNG loader alone: no content sniffing, so a ".png" never reaches the SVG, XCF
// or TGA parsers, and the header's size is checked before anything is decoded. The file is read whole like the
// game's other content, so a pipe or a device in a picture's place is refused unread. The decoded rows are
// converted straight into the caller's pixels: one copy, whatever format the file had.
#include <SDL_image.h>

#include "platform/sdl/sdl_pixels.h"
#include "platform/whole_file.h"

namespace {

SDL_Surface* decodePng(const std::string& path)
{
    std::string bytes, problem;
    if (!readWholeFile(path, kMaxPictureFileBytes, bytes, problem) || bytes.size() < kPngHeaderBytes ||
        !isSanePngHeader(reinterpret_cast<const unsigned char*>(bytes.data())) ||
        !hasWholePngChunks(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return nullptr;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return nullptr;
    SDL_Surface* loaded = IMG_LoadPNG_RW(memory);
    SDL_RWclose(memory);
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
