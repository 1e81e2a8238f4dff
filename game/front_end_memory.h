// Values of the front-end screens that live for the whole run: the splash clock, the credits
// rocket's burst height and the win screen's click cool-down. Leaving a screen keeps them.
#pragma once

#include "app/timer.h"

#include <optional>

constexpr int kWinCoolDownStart = 400;
constexpr int kThresholdUnset = -1; // drawn the first time its screen updates

struct cFrontEndMemory {
    std::optional<cTimer> splashClock; // started the first time the splash updates
    int creditsThreshold = kThresholdUnset;
    int winCoolDown = kWinCoolDownStart;
    int winThreshold = kThresholdUnset;
};

// The run's one set of values (a fresh value assigned to it starts the run's memory over).
cFrontEndMemory& frontEndMemory();
