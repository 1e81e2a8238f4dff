// The window's own output size, whatever the render target: during a frame the picture texture is the target,
// and SDL then reports the target's size instead of the window's.
#include "platform/sdl/picture_view.h"

cOutputView pictureView(SDL_Renderer* renderer, int pictureWidth, int pictureHeight)
{
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target != nullptr) SDL_SetRenderTarget(renderer, nullptr);
    cOutputView view;
    SDL_GetRendererOutputSize(renderer, &view.outputWidth, &view.outputHeight);
    if (target != nullptr) SDL_SetRenderTarget(renderer, target);
    view.picture = letterbox(pictureWidth, pictureHeight, view.outputWidth, view.outputHeight);
    return view;
}
