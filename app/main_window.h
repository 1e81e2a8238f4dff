// The game window and what its events mean to the main loop.
#pragma once

struct cWindow;

extern cWindow* gWindow;

constexpr const char* kWindowTitle = "Glimmerdash";
constexpr const char* kWindowIconName = "icon.png"; // in the content folder

// Opens the window with a width x height picture; stores it in gWindow. False when none could be made.
bool createMainWindow(const char* title, int width, int height);
void destroyMainWindow();
// Takes at most one pending window event; closing the window clears gRunning, F11 or Alt+Enter switches
// between full screen and window.
void pumpOneWindowEvent();
