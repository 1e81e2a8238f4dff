// Textures on the SDL renderer: ARGB, alpha-blended, nearest sampling.
#include "platform/texture.h"

#include "platform/sdl/sdl_window.h"

cTexture* createTexture(int width, int height, const tColor* pixels)
{
    SDL_Renderer* renderer = sdlRenderer();
    if (renderer == nullptr || width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    cTexture* result = new cTexture{texture, width, height};
    updateTexture(result, pixels);
    return result;
}

bool updateTexture(cTexture* texture, const tColor* pixels)
{
    if (texture == nullptr || pixels == nullptr)
        return false;
    return SDL_UpdateTexture(texture->texture, nullptr, pixels, texture->width * static_cast<int>(sizeof(tColor))) == 0;
}

void destroyTexture(cTexture* texture)
{
    if (texture == nullptr)
        return;
    SDL_DestroyTexture(texture->texture);
    delete texture;
}
