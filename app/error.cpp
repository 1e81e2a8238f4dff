// Error report: always on standard error, and in a message box when a display exists.
#include "app/error.h"

#include "app/main_window.h"
#include "platform/message_box.h"

#include <cstdio>

void showError(const char* text)
{
    std::fprintf(stderr, "This is an error! %s\n", text);
    std::fflush(stderr);
    showMessageBox(gWindow, "This is an error!", text);
}
