// Executable and per-user folders from SDL, which needs no subsystem started for either.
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

std::string userDataFolder() { return takeSdlString(SDL_GetPrefPath("", "glimmerdash")); }
