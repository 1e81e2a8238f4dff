// The tape spider: a spider at the end of a 300-pixel strip of tape swinging 60 degrees to either side of its
// pivot. Only its contact circle touches anything; its picture turns with each change of swinging direction.
#pragma once

#include "entities/behaviors.h"

constexpr float kSpiderTapeLengthPx = 300.0f;
constexpr float kSpiderPivotOffsetX = 40.0f; // centre of the 80 x 700 picture
constexpr float kSpiderPivotOffsetY = 350.0f;

class cGreyTapeSpider : public cBehaviors {
public:
    cGreyTapeSpider();
    void attach(cEnemy* e) override;
    void update() override;

    int stillFirstRow;
    int stillSecondRow;
    int turnToFirstRow;
    int turnToSecondRow;
    float swing = 0.0f; // radians, one full cycle per swing
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float tapeLength = 0.0f;

private:
    void placeContactCircle();
    void followSwingDirection();
};
