// The executable's folder from SDL, which needs no subsystem started for it.
#include "platform/executable_folder.h"

#include <SDL.h>

namespace {

std::string takeSdlString(char* text)
{
    if (text == nullptr) return {};
    std::string copy = text;
    SDL_free(text);
    return copy;
}

} // namespace

std::string executableFolder() { return takeSdlString(SDL_GetBasePath()); }
