// Base of everything put on screen: picture (image or animation id), position, colour, visibility and its own
// animation playback state. Subclasses keep the 18 virtual slots in this order and add theirs after draw().
#pragma once

#include "platform/animations.h"
#include "platform/graphics.h"
#include "platform/vector2.h"

class cDrawable {
public:
    cDrawable(int drawableId, int imageId);
    cDrawable(const cDrawable&) = default;
    cDrawable& operator=(const cDrawable&) = default;

    virtual ~cDrawable() = default;                   // slot 0
    virtual void update();                            // slot 1
    virtual void resetAnimation();                    // slot 2
    virtual void setImage(int newImage);              // slot 3
    virtual bool isWorldSpace();                      // slot 4
    virtual void setWorldSpace(bool inWorld);         // slot 5
    virtual cVector2 getPosition();                   // slot 6
    virtual void setPosition(float newX, float newY); // slot 7
    virtual void setPosition(cVector2 position);      // slot 8
    virtual float getX();                             // slot 9
    virtual void setX(float newX);                    // slot 10
    virtual float getY();                             // slot 11
    virtual void setY(float newY);                    // slot 12
    virtual tColor getColor();                        // slot 13
    virtual void setColor(tColor newColor);           // slot 14
    virtual bool isAnimated();                        // slot 15
    virtual void setAnimated(bool isAnimation);       // slot 16
    virtual void draw() = 0;                          // slot 17

    void stopAnimation();
    void resumeAnimation();

    int id;              // creator's key (the pool key for pooled sprites); informational
    int image;           // image id, or animation id when animated
    bool visible = true; // an invisible drawable draws nothing but still animates
    cAnimState animState;
    bool worldSpace = false; // true: x, y are level coordinates and the camera offset is subtracted
    float x = 0.0f;          // px, picture's top-left corner
    float y = 0.0f;
    int ix = 0; // whole-pixel copy of x (truncated), kept by setPosition, setX and setY: what tiles collide with,
    int iy = 0; // buttons are hit at and particles are born from
    tColor color = colorWhite; // multiplies the picture; alpha makes it translucent
    bool animated = false;

protected:
    // Screen pixel of the picture's top-left corner: truncated toward zero, camera offset removed in world space.
    int screenX() const;
    int screenY() const;
};
