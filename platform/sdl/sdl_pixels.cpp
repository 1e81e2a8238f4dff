// Surface to ARGB pixel copy, shared by picture decoding and text rasterising. Each pixel is converted once,
// straight into the target: a palette picture through a table of its colours as SDL converts them.
#include "platform/sdl/sdl_pixels.h"

#include <array>

namespace {

constexpr int kPaletteEntries = 256;

// Every colour of the surface's palette as SDL converts it to ARGB (colour key and palette alpha included); an index
// past the palette's end stays transparent black.
bool paletteColours(SDL_Surface* surface, std::array<tColor, kPaletteEntries>& colours)
{
    const SDL_Palette* palette = surface->format->palette;
    if (!palette || palette->ncolors <= 0 || palette->ncolors > kPaletteEntries) return false;
    SDL_Surface* indices = SDL_CreateRGBSurfaceWithFormat(0, palette->ncolors, 1, 8, SDL_PIXELFORMAT_INDEX8);
    if (!indices) return false;
    for (int index = 0; index < palette->ncolors; ++index)
        static_cast<Uint8*>(indices->pixels)[index] = static_cast<Uint8>(index);
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(surface, &key) == 0;
    const bool made = SDL_SetSurfacePalette(indices, surface->format->palette) == 0 &&
                      (!keyed || SDL_SetColorKey(indices, SDL_TRUE, key) == 0);
    SDL_Surface* argb = made ? SDL_ConvertSurfaceFormat(indices, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(indices);
    if (!argb) return false;
    for (int index = 0; index < palette->ncolors; ++index)
        colours[static_cast<std::size_t>(index)] = static_cast<const tColor*>(argb->pixels)[index];
    SDL_FreeSurface(argb);
    return true;
}

bool copyPaletted(SDL_Surface* surface, tColor* target)
{
    std::array<tColor, kPaletteEntries> colours{};
    if (!paletteColours(surface, colours)) return false;
    for (int row = 0; row < surface->h; ++row) {
        const Uint8* source = static_cast<const Uint8*>(surface->pixels) +
                              static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch);
        tColor* line = target + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->w);
        for (int column = 0; column < surface->w; ++column) line[column] = colours[source[column]];
    }
    return true;
}

// Any other format: converted whole by SDL, then copied row by row.
bool copyConverted(SDL_Surface* surface, tColor* target)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const int copied =
        SDL_ConvertPixels(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                          SDL_PIXELFORMAT_ARGB8888, target, surface->w * static_cast<int>(sizeof(tColor)));
    SDL_FreeSurface(argb);
    return copied == 0;
}

// The surface's pixels as ARGB into `target`, row after row.
bool copyArgbPixels(SDL_Surface* surface, tColor* target)
{
    if (SDL_LockSurface(surface) != 0) return false;
    const Uint32 format = surface->format->format;
    Uint32 key = 0;
    bool copied = false;
    if (format == SDL_PIXELFORMAT_INDEX8)
        copied = copyPaletted(surface, target);
    else if (!SDL_ISPIXELFORMAT_INDEXED(format) && SDL_GetColorKey(surface, &key) != 0)
        copied =
            SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                              target, surface->w * static_cast<int>(sizeof(tColor))) == 0;
    else
        copied = copyConverted(surface, target);
    SDL_UnlockSurface(surface);
    return copied;
}

} // namespace

bool toArgbPixels(SDL_Surface* surface, cPixels& out)
{
    out.width = static_cast<unsigned>(surface->w);
    out.height = static_cast<unsigned>(surface->h);
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    return copyArgbPixels(surface, out.argb.data());
}
