// The chalk crusher: hangs for 3 s, drops onto the ground, rests 2 s and climbs back to where it hung.
#pragma once

#include "entities/behaviors.h"

class cGreyChalk : public cBehaviors {
public:
    cGreyChalk();
    void update() override;

    int stillAnimation;
    float homeY = 0.0f; // the height it hangs at

private:
    void hang();
    void drop();
    void rest();
    void climb();
};
