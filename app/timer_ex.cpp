// Countdown on top of the stopwatch.
#include "app/timer_ex.h"

void cTimerEx::restart(float newDuration)
{
    if (newDuration != static_cast<float>(kKeepValue)) duration = newDuration;
    cTimer::restart();
}

float cTimerEx::remaining() const
{
    const float left = duration - elapsed();
    return left > 0.0f ? left : 0.0f;
}
