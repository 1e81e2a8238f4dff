// An invisible circle in the level that runs its action while the player touches it; the player
// tests every trigger each frame.
#pragma once

#include "entities/auto_list.h"
#include "entities/entity.h"

using tTriggerAction = void (*)();

constexpr int kOrdinaryTrigger = 0;
constexpr int kLevelExitTrigger = 1;
constexpr float kTriggerRadius = 10.0f; // px

// The action of a trigger nobody has given one: reports "Callback function not set.".
void callbackNotSet();

class cTrigger : public cAutoList<cTrigger> {
public:
    cTrigger(float centreX, float centreY, tTriggerAction action);

    virtual cCircle getSphere();
    virtual void setSphere(float centreX, float centreY, float newRadius);

    int kind = kOrdinaryTrigger;
    float x;
    float y;
    float radius = kTriggerRadius;
    tTriggerAction callback;
};
