// Surface to ARGB pixel copy, shared by picture decoding and text rasterising.
#include "platform/sdl/sdl_pixels.h"

#include <algorithm>

bool toArgbPixels(SDL_Surface* surface, cPixels& out)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    out.width = static_cast<unsigned>(argb->w);
    out.height = static_cast<unsigned>(argb->h);
    out.argb.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                    static_cast<std::size_t>(row) *
                                                                        static_cast<std::size_t>(argb->pitch));
        std::copy(source, source + argb->w, out.argb.begin() + static_cast<std::ptrdiff_t>(row) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}
