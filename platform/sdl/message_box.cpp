// Message box through SDL; skipped without a display so that headless runs never block.
#include "platform/message_box.h"

#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

void showMessageBox(cWindow* owner, const char* caption, const char* text)
{
    if (!hasDisplay()) return;
    SDL_Window* parent = owner != nullptr ? owner->window : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, parent);
}
