// The level exit trigger.
#include "level/level_end.h"

// Makes a trigger the level exit by setting its radius and kind after the base constructor has
// run.
cLevelEnd::cLevelEnd(float centreX, float centreY, tTriggerAction action) : cTrigger(centreX, centreY, action)
{
    radius = kLevelEndRadius;
    kind = kLevelExitTrigger;
}
