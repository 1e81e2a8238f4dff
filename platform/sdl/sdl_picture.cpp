// Picture decoding with SDL2_image.
#include <SDL_image.h>

#include "platform/sdl/sdl_pixels.h"

bool decodePictureFile(const std::string& path, cPixels& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    const bool converted = toArgbPixels(loaded, out);
    SDL_FreeSurface(loaded);
    return converted;
}
