// The one game window: creation, presentation mode, icon and its event queue.
#pragma once

struct cWindow; // opaque; lives in the backend

enum class eWindowEvent {
    none,             // the queue was empty
    closed,           // the window was closed by the user or the system
    toggleFullscreen, // F11 or Alt+Enter: switch between full screen and window
    other,            // any other event (input is read from device state, not from events)
};

// Starts the video system and opens a window of width x height pixels of picture, hidden until shown.
cWindow* createWindow(const char* title, int width, int height);
void destroyWindow(cWindow* window);
void showWindow(cWindow* window);
// Full screen at the desktop's resolution (no mode change), or a window of the picture's size.
bool setWindowFullscreen(cWindow* window, bool fullscreen);
// Places the window at the top-left of the screen with width x height pixels: full screen on a display without a
// window manager to grant it (benchmarks on Xvfb).
void coverScreenWith(cWindow* window, int width, int height);
// Minimised or hidden: nothing of the picture can be seen. False for no window.
bool isWindowHidden(cWindow* window);
// A picture file (PNG) as the window icon; false when it cannot be read.
bool setWindowIcon(cWindow* window, const char* path);

// Takes at most one pending event without waiting.
eWindowEvent pollWindowEvent();

// Headless: the dummy video driver with the software renderer, the dummy audio driver.
// Call before the window exists.
void useHeadlessDrivers();
// True when a window system can show message boxes (not the dummy driver).
bool hasDisplay();
