// Renderer backend on SDL: every frame is drawn into a fixed-size target texture, then scaled
// with nearest sampling and black bars onto the window.
#include "platform/render_device.h"

#include "platform/graphics.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <cstdio>

namespace {

struct cRenderDevice
{
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    std::vector<SDL_Vertex> scratch; // reused for every draw
};

cRenderDevice gDevice;

SDL_Color toSdlColor(tColor colour)
{
    return {redOf(colour), greenOf(colour), blueOf(colour), alphaOf(colour)};
}

} // namespace

SDL_Renderer* sdlRenderer()
{
    return gDevice.renderer;
}

bool createRenderDevice(cWindow* window, int width, int height)
{
    if (window == nullptr)
        return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    gDevice.renderer = SDL_CreateRenderer(window->window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (gDevice.renderer == nullptr) {
        std::fprintf(stderr, "Renderer could not be created: %s\n", SDL_GetError());
        return false;
    }
    gDevice.picture = SDL_CreateTexture(gDevice.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                        height);
    if (gDevice.picture == nullptr) {
        std::fprintf(stderr, "Picture target could not be created: %s\n", SDL_GetError());
        destroyRenderDevice();
        return false;
    }
    gDevice.width = width;
    gDevice.height = height;
    SDL_SetTextureScaleMode(gDevice.picture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(gDevice.picture, SDL_BLENDMODE_NONE); // the picture is opaque, like a back buffer
    SDL_SetRenderDrawBlendMode(gDevice.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(gDevice.renderer, gDevice.picture);
    return true;
}

void destroyRenderDevice()
{
    if (gDevice.picture != nullptr)
        SDL_DestroyTexture(gDevice.picture);
    if (gDevice.renderer != nullptr)
        SDL_DestroyRenderer(gDevice.renderer);
    gDevice = cRenderDevice{};
}

bool renderDeviceExists()
{
    return gDevice.renderer != nullptr;
}

void clearPicture(tColor colour)
{
    if (!renderDeviceExists())
        return;
    SDL_SetRenderDrawColor(gDevice.renderer, redOf(colour), greenOf(colour), blueOf(colour), alphaOf(colour));
    SDL_RenderClear(gDevice.renderer);
}

void drawTriangles(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices, int indexCount)
{
    if (!renderDeviceExists())
        return;
    gDevice.scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const cVertex& v = vertices[i];
        gDevice.scratch[static_cast<size_t>(i)] = {{v.x, v.y}, toSdlColor(v.colour), {v.u, v.v}};
    }
    SDL_Texture* sdlTexture = texture != nullptr ? texture->texture : nullptr;
    SDL_RenderGeometry(gDevice.renderer, sdlTexture, gDevice.scratch.data(), vertexCount, indices, indexCount);
}

void presentPicture()
{
    if (!renderDeviceExists())
        return;
    SDL_SetRenderTarget(gDevice.renderer, nullptr);
    SDL_SetRenderDrawColor(gDevice.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gDevice.renderer);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(gDevice.renderer, &outputWidth, &outputHeight);
    const cScreenArea area = letterbox(gDevice.width, gDevice.height, outputWidth, outputHeight);
    const SDL_Rect target = {area.x, area.y, area.width, area.height};
    SDL_RenderCopy(gDevice.renderer, gDevice.picture, nullptr, &target);
    SDL_RenderPresent(gDevice.renderer);
    SDL_SetRenderTarget(gDevice.renderer, gDevice.picture);
}

bool readPicture(std::vector<tColor>& pixels, int& width, int& height)
{
    if (!renderDeviceExists())
        return false;
    drawPendingFrame(); // a frame in progress is only recorded so far
    width = gDevice.width;
    height = gDevice.height;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(gDevice.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * static_cast<int>(sizeof(tColor))) != 0)
        return false;
    // Blending leaves alpha in the target; the picture itself has none.
    for (tColor& pixel : pixels)
        pixel |= 0xFF000000u;
    return true;
}

bool savePicturePng(const char* path)
{
    std::vector<tColor> pixels;
    int width = 0, height = 0;
    if (!readPicture(pixels, width, height))
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                              width * static_cast<int>(sizeof(tColor)),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return false;
    const bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
