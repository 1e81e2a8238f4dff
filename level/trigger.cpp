// Trigger circles and the placeholder action.
#include "level/trigger.h"

#include "app/error.h"

// Builds a trigger's circle from its current position and radius whenever asked, and supplies the
// error-reporting action for triggers without their own.
void callbackNotSet() { showError("Callback function not set."); }

cTrigger::cTrigger(float centreX, float centreY, tTriggerAction action) : x(centreX), y(centreY), callback(action) {}

cCircle cTrigger::getSphere() { return cCircle{x, y, radius}; }

void cTrigger::setSphere(float centreX, float centreY, float newRadius)
{
    x = centreX;
    y = centreY;
    radius = newRadius;
}
