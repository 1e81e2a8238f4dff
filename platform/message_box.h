// A modal message box where a display exists; never blocks when there is none.
#pragma once

struct cWindow;

// Modal to owner when it exists.
void showMessageBox(cWindow* owner, const char* caption, const char* text);
