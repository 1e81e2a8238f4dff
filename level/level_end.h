// The level exit: a wide trigger that fires only once every Bebo of the level is collected.
#pragma once

#include "level/trigger.h"

constexpr float kLevelEndRadius = 30.0f; // px

class cLevelEnd : public cTrigger {
public:
    cLevelEnd(float centreX, float centreY, tTriggerAction action);
};
