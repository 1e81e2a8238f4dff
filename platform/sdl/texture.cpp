// Textures on the SDL renderer: ARGB, alpha-blended, nearest sampling.
#include "platform/texture.h"

#include "platform/graphics.h"
#include "platform/sdl/sdl_window.h"

#include <algorithm>

namespace {

unsigned long gTextureChanges = 0;

bool uploadPixels(cTexture* texture, const tColor* pixels)
{
    if (pixels == nullptr) return false;
    // An opaque picture may be drawn without blending: the same pixels for less work.
    texture->opaque =
        std::all_of(pixels, pixels + static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height),
                    [](tColor pixel) { return alphaOf(pixel) == 0xFF; });
    return SDL_UpdateTexture(texture->texture, nullptr, pixels, texture->width * static_cast<int>(sizeof(tColor))) == 0;
}

} // namespace

cTexture* createTexture(int width, int height, const tColor* pixels)
{
    return createCanvasTexture(width, height, width, height, pixels);
}

cTexture* createCanvasTexture(int canvasWidth, int canvasHeight, int width, int height, const tColor* pixels)
{
    SDL_Renderer* renderer = sdlRenderer();
    if (renderer == nullptr || width <= 0 || height <= 0 || canvasWidth < width || canvasHeight < height)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    cTexture* result = new cTexture{texture, width, height, canvasWidth, canvasHeight};
    ++gTextureChanges;
    uploadPixels(result, pixels);
    return result;
}

void destroyTexture(cTexture* texture)
{
    if (texture == nullptr) return;
    drawPendingFrame(); // a recorded draw of this texture must reach the picture before it goes
    ++gTextureChanges;
    SDL_DestroyTexture(texture->texture);
    delete texture;
}

unsigned long textureChangeCount() { return gTextureChanges; }
