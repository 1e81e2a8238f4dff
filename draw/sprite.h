// The general-purpose drawable: one image or animation, optionally rotated, scaled, tinted and mirrored.
#pragma once

#include "draw/drawable.h"

class cSprite : public cDrawable {
public:
    cSprite(int drawableId, int imageId);
    cSprite(const cSprite&) = default;
    cSprite& operator=(const cSprite&) = default;

    ~cSprite() override = default;
    void update() override;
    void draw() override;
    virtual void drawAt(float px, float py); // slot 18: draw as if standing at (px, py)

    // Picture size times scale; an animated sprite measures its animation's first frame.
    float getWidth();
    float getHeight();

    float rotation = 0.0f; // radians about the drawn rectangle's centre, counter-clockwise on screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool flip = false; // mirror left-right
};
