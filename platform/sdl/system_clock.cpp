// High-resolution counter through SDL (monotonic, nanoseconds on Linux).
#include "platform/sdl/system_clock.h"

#include <SDL.h>

std::int64_t systemCounterNow() { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }

std::int64_t systemCounterFrequency()
{
    static const std::int64_t frequency = static_cast<std::int64_t>(SDL_GetPerformanceFrequency());
    return frequency;
}
