// The level exit trigger.
#include "level/level_end.h"

cLevelEnd::cLevelEnd(float x, float y, tTriggerAction action) : cTrigger(x, y, action)
{
    radius = kLevelEndRadius;
    kind = kLevelExitTrigger;
}
