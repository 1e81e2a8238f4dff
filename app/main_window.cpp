// Window creation and the window-closed rule: closing ends the main loop after the current pass.
#include "app/main_window.h"

#include "app/main_loop.h"
#include "platform/asset_folder.h"
#include "platform/graphics.h"
#include "platform/window.h"

#include <cstdio>

// Owns the one window pointer the program shares and turns window events into changes of global
// state. The pointer is null before creation, after a failed creation and after destruction.
cWindow* gWindow = nullptr;

bool createMainWindow(const char* title, int width, int height)
{
    gWindow = createWindow(title, width, height);
    if (gWindow == nullptr) return false;
    const std::string iconPath = assetPath(kWindowIconName);
    // A missing icon is not worth ending the game for, so this only warns and creation still
    // succeeds.
    if (!setWindowIcon(gWindow, iconPath.c_str()))
        std::fprintf(stderr, "Window icon \"%s\" cannot be read; the window keeps the default icon\n",
                     iconPath.c_str());
    return true;
}

void destroyMainWindow()
{
    destroyWindow(gWindow);
    gWindow = nullptr;
}

void pumpOneWindowEvent()
{
    switch (pollWindowEvent()) {
    case eWindowEvent::closed: gRunning = false; break;
    case eWindowEvent::toggleFullscreen:
        // An event can arrive while no graphics device exists; the switch is then ignored.
        if (gGraphics != nullptr) gGraphics->setFullscreen(!gGraphics->fullscreen);
        break;
    case eWindowEvent::none:
    case eWindowEvent::other: break;
    }
}
