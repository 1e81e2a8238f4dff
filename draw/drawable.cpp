// cDrawable: shared state and the default slot behaviour of every drawable.
#include "draw/drawable.h"

cDrawable::cDrawable(int drawableId, int imageId) : id(drawableId), image(imageId) {}

void cDrawable::update()
{
    // The image field is passed as an animation id, which it is only while animated is set.
    if (animated) gAnimations->update(animState, static_cast<unsigned>(image));
}

void cDrawable::resetAnimation()
{
    if (animated) gAnimations->reset(animState, static_cast<unsigned>(image));
}

// Changes the id alone: animState keeps the playback state of the previous picture until another
// call touches it.
void cDrawable::setImage(int newImage) { image = newImage; }

bool cDrawable::isWorldSpace() { return worldSpace; }

void cDrawable::setWorldSpace(bool inWorld) { worldSpace = inWorld; }

cVector2 cDrawable::getPosition() { return cVector2{x, y}; }

// Goes through the virtual setters, so ix and iy follow and a subclass's own setX or setY still
// runs.
void cDrawable::setPosition(float newX, float newY)
{
    setX(newX);
    setY(newY);
}

void cDrawable::setPosition(cVector2 position) { setPosition(position.x, position.y); }

float cDrawable::getX() { return x; }

void cDrawable::setX(float newX)
{
    x = newX;
    // The cast truncates toward zero: 12.9 gives 12 and -0.5 gives 0. Writing x directly would
    // leave ix behind.
    ix = static_cast<int>(newX);
}

float cDrawable::getY() { return y; }

void cDrawable::setY(float newY)
{
    y = newY;
    iy = static_cast<int>(newY);
}

tColor cDrawable::getColor() { return color; }

void cDrawable::setColor(tColor newColor) { color = newColor; }

bool cDrawable::isAnimated() { return animated; }

void cDrawable::setAnimated(bool isAnimation) { animated = isAnimation; }

void cDrawable::stopAnimation()
{
    if (animated) gAnimations->stop(animState, static_cast<unsigned>(image));
}

void cDrawable::resumeAnimation()
{
    if (animated) gAnimations->resume(animState, static_cast<unsigned>(image));
}

int cDrawable::screenX() const
{
    // Truncated before the camera offset is removed: x = 10.7 with offset 20 gives 10 - 20 = -10,
    // where truncating the difference -9.3 would give -9.
    const int truncated = static_cast<int>(x);
    return worldSpace ? truncated - gWorldOffset->x : truncated;
}

int cDrawable::screenY() const
{
    const int truncated = static_cast<int>(y);
    return worldSpace ? truncated - gWorldOffset->y : truncated;
}
