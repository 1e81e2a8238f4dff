// Stopwatch with a duration, serving as a countdown.
#pragma once

#include "app/keep_value.h"
#include "app/timer.h"

class cTimerEx : public cTimer {
public:
    using cTimer::restart;
    // Restarts; a duration other than exactly kKeepValue replaces the stored one.
    virtual void restart(float newDuration);
    // duration - elapsed(), never below 0.
    float remaining() const;
    float getDuration() const { return duration; }

protected:
    float duration = 0.0f; // seconds
};
