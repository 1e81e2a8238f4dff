// Program entry: window, start-up, the main loop from the splash screen, shutdown.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "platform/graphics.h"

int main()
{
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    if (gGame != nullptr)
        gGame->state = kStateEnterSplash;
    runMainLoop();
    shutDown();
    destroyMainWindow();
    return 0;
}
