// An X11 window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root window.
#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Answers yes outside X11 or when SDL cannot describe the window; on X11 the root window's
// property decides.
bool fullscreenHonoured(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True looks the atom up without creating it; None means no client has ever named it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &data);
    if (data != nullptr) XFree(data);
    // A missing property also returns Success, but with type None.
    return status == Success && type == XA_WINDOW && count == 1;
}
