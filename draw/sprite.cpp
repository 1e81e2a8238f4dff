// cSprite drawing and measuring.
#include "draw/sprite.h"

#include "platform/textures.h"

// Advances, draws and measures one picture or animation. The animated flag decides what image
// means: an animation id for gAnimations when set, a picture id for gTextures when not. animState
// carries the playback from update() to draw(), and a stopped sprite is still drawn.
cSprite::cSprite(int drawableId, int imageId) : cDrawable(drawableId, imageId)
{
    visible = true;
    worldSpace = true;
    animated = true;
}

void cSprite::update()
{
    if (!animState.stopped && animated) gAnimations->update(animState, static_cast<unsigned>(image));
}

void cSprite::draw()
{
    if (!visible) return;
    const int sx = screenX();
    const int sy = screenY();
    if (animated) {
        gAnimations->draw(animState, static_cast<unsigned>(image), sx, sy, color, rotation, scaleX, scaleY, flip);
    } else {
        gTextures->drawImage(static_cast<unsigned>(image), sx, sy, color, rotation, scaleX, scaleY, flip);
    }
}

void cSprite::drawAt(float px, float py)
{
    const float savedX = x;
    const float savedY = y;
    // draw() takes no position, so x and y are swapped for the call and put back afterwards.
    x = px;
    y = py;
    draw();
    x = savedX;
    y = savedY;
}

namespace {

// An animation without frames measures as image 0 rather than reading an absent first frame.
unsigned firstFrameImage(int animationId)
{
    const cAnimation& animation = gAnimations->getAnimation(static_cast<unsigned>(animationId));
    return animation.frames.empty() ? 0u : animation.frames[0];
}

} // namespace

float cSprite::getWidth()
{
    const unsigned picture = animated ? firstFrameImage(image) : static_cast<unsigned>(image);
    // A picture 100 px wide at scaleX 0.5 measures 50.
    return gTextures->getImageWidth(picture) * scaleX;
}

float cSprite::getHeight()
{
    const unsigned picture = animated ? firstFrameImage(image) : static_cast<unsigned>(image);
    return gTextures->getImageHeight(picture) * scaleY;
}
