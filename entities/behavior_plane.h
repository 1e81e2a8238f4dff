// The paper plane: flies level at 4 pixels per frame and turns round at every wall.
#pragma once

#include "entities/behaviors.h"

class cGreyPlane : public cBehaviors {
public:
    cGreyPlane();
    void update() override;

    int flyAnimation;
    int turnAnimation;

private:
    void fly();
    void finishTurn();
};
