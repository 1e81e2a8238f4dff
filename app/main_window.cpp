// Window creation and the window-closed rule: closing ends the main loop after the current pass.
#include "app/main_window.h"

#include "app/main_loop.h"
#include "platform/window.h"

#include <cstdio>

cWindow* gWindow = nullptr;

bool createMainWindow(const char* title, int width, int height)
{
    gWindow = createWindow(title, width, height);
    if (gWindow == nullptr)
        return false;
    if (!setWindowIcon(gWindow, kWindowIconPath))
        std::fprintf(stderr, "Window icon \"%s\" cannot be read; the window keeps the default icon\n", kWindowIconPath);
    return true;
}

void destroyMainWindow()
{
    destroyWindow(gWindow);
    gWindow = nullptr;
}

void pumpOneWindowEvent()
{
    if (pollWindowEvent() == eWindowEvent::closed)
        gRunning = false;
}
