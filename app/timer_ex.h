// Stopwatch with a duration, serving as a countdown.
#pragma once

#include "app/timer.h"

// Passed as a duration or limit, this value keeps the current one.
constexpr float kKeepDuration = 751.0f;

class cTimerEx : public cTimer
{
public:
    using cTimer::restart;
    // Restarts; a duration other than exactly 751 replaces the stored one.
    virtual void restart(float newDuration);
    // duration - elapsed(), never below 0.
    float remaining() const;
    float getDuration() const { return duration; }

protected:
    float duration = 0.0f; // seconds
};
