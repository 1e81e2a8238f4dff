// Start-up and shutdown order of the process-wide objects.
#include "app/start_up.h"

#include "app/error.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/profile_report.h"
#include "app/timer.h"
#include "draw/gui.h"
#include "entities/physics.h"
#include "game/game.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/renderer_choice.h"
#include "platform/sound.h"
#include "platform/window.h"

#include <cstdio>

namespace {

// On failure the new object stays in gInput, as in the sound and graphics steps below, and is left
// for shutDown() to delete.
bool startInput()
{
    gInput = new cInput();
    if (failed(gInput->init(gWindow))) {
        showError("DirectInput did not initialize.");
        return false;
    }
    return true;
}

bool startSound()
{
    gSound = new cSound();
    if (failed(gSound->init())) {
        showError("Sound did not initialize.");
        return false;
    }
    return true;
}

bool startGraphics(bool fullscreen)
{
    gGraphics = new cGraphics();
    gGraphics->fullscreen = fullscreen;
    if (failed(gGraphics->init(gWindow))) {
        showError("Direct3D did not initialize.");
        return false;
    }
    if (profileSummaryWanted()) std::fprintf(stderr, "Renderer: %s\n", rendererDescription().c_str());
    return true;
}

// Takes the pointer by reference so that the global itself is cleared. Deleting null does nothing,
// so objects that a failed start-up never reached need no check.
template <typename T>
void deleteObject(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

void startUp(bool fullscreen)
{
    // startUp() returns nothing, so callers read gRunning to learn whether it succeeded; every
    // early return leaves it false.
    gRunning = false;
    // The || stops at the first failure: if sound fails, graphics is never created.
    if (!startInput() || !startSound() || !startGraphics(fullscreen)) return;
    gGUI = new cGUIManager(gGraphics);
    // Reads spritePool through gGraphics, so graphics must already be up.
    gGame = new cGame(gGraphics->spritePool);
    gPhysics = new cPhysics();
    gRunning = true;
    showWindow(gWindow);
    // Restarts the running timer so that time spent loading does not count towards the first
    // frame.
    gFrameTimer->lap();
    startFrameSchedule();
}

void shutDown()
{
    deleteObject(gGame);
    // Unlike deleteObject, a member call needs the null check, for example on a second shutDown().
    if (gInput != nullptr) gInput->shutdown();
    deleteObject(gInput);
    deleteObject(gSound);
    deleteObject(gGraphics);
    deleteObject(gGUI);
    deleteObject(gPhysics);
}
