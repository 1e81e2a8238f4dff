// Bebos: their animations, collection and the eye's look-arounds.
#include "level/collectible.h"

#include "draw/sprite.h"
#include "game/game.h"
#include "level/tile.h"
#include "platform/animations.h"
#include "platform/textures.h"

namespace {

// Takes a Bebo through three behaviours: waiting, looking around and collected. The constructor
// counts it into gGame's total, cuts its animations from one sheet and builds the body and the
// eye, so gGame, gTextures and gAnimations must be ready by then. update switches between waiting
// and looking around by the timer and the eye animation's stopped flag. collect ends that cycle,
// and no method here starts it again.
constexpr float kBodySizePx = 72.0f;
constexpr float kEyeOffsetXPx = 20.0f;
constexpr float kLookAroundEveryS = 3.0f;

enum eBeboBehaviour : int { kWaiting = 0, kLookingAround = 1, kCollected = 2 };

// One strip of equal frames, with originY as its top edge in the sheet. The rows with a loopLimit
// of 0 are the ones whose stopped flag update waits for.
struct cSheetRow {
    unsigned frames;
    unsigned msPerFrame;
    unsigned width;
    unsigned height;
    std::int16_t originY;
    std::int8_t loopLimit;
};

// Rows of "collectible_sprite_sheet.png", in the order the members take them.
constexpr cSheetRow kBodyIdleRow = {1, 10, 72, 72, 0, kLoopForever};
constexpr cSheetRow kBodyCollectRow = {5, 25, 72, 72, 72, 0};
constexpr cSheetRow kBodyEmptyRow = {1, 10, 72, 72, 144, kLoopForever};
constexpr cSheetRow kEyeIdleRow = {1, 10, 36, 72, 216, kLoopForever};
constexpr cSheetRow kEyeBlinkRow = {3, 10, 36, 72, 288, 0};
constexpr cSheetRow kEyeCollectRow = {5, 20, 36, 72, 360, kLoopForever};

int cut(unsigned texture, const cSheetRow& row)
{
    // The sheet call takes no loop limit, so it is set on the new animation afterwards.
    const unsigned id = gAnimations->createFromSheet(texture, row.frames, row.msPerFrame, row.width, row.height,
                                                     cSheetOrigin{0, row.originY});
    gAnimations->getAnimation(id).loopLimit = row.loopLimit;
    return static_cast<int>(id);
}

// The reset goes with the switch so that an animation that has already run to its end, such as the
// blink, can play again.
void show(cDrawable& drawable, int animation)
{
    drawable.setImage(animation);
    drawable.resetAnimation();
}

} // namespace

cCollectible::cCollectible(float x, float y, tColor eyeColour)
{
    gGame->bebosTotal += 1;
    // This must come before the pieces are built, since it fills in the ids that they are given.
    cutAnimations();
    body = new cTile();
    body->setImage(bodyIdle);
    body->setAnimated(true);
    body->setPosition(x, y);
    eye = new cSprite(0, eyeIdle);
    eye->setAnimated(true);
    eye->setPosition(x + kEyeOffsetXPx, y);
    eye->setColor(eyeColour);
    blinkTimer.restart();
    // The circle just touches the sides of the body: at x = 100 and y = 200 its centre is (136,
    // 236) and its radius 36.
    const float half = kBodySizePx / 2.0f;
    circle = cCircle{x + half, y + half, half};
}

cCollectible::~cCollectible()
{
    delete body;
    delete eye;
}

void cCollectible::cutAnimations()
{
    const unsigned texture = gTextures->loadTexture("collectible_sprite_sheet.png");
    bodyIdle = cut(texture, kBodyIdleRow);
    bodyCollect = cut(texture, kBodyCollectRow);
    bodyEmpty = cut(texture, kBodyEmptyRow);
    eyeIdle = cut(texture, kEyeIdleRow);
    eyeBlink = cut(texture, kEyeBlinkRow);
    eyeCollect = cut(texture, kEyeCollectRow);
}

void cCollectible::collect(bool value)
{
    // The flag follows the argument on every call, but the change of look happens once: a later
    // collect(false) clears the flag and leaves collectedState at 1.
    collected = value;
    if (collectedState != 0 || !value) {
        return;
    }
    show(*body, bodyCollect);
    collectedState = 1;
    show(*eye, eyeCollect);
    // Neither look-around branch in update matches this value, so a look-around in progress is
    // dropped and no new one begins.
    behaviour = kCollected;
}

void cCollectible::update()
{
    if (collectedState == 1 && body->animState.stopped) {
        // The body is a tile, and a tile hides itself when a one-shot animation ends; the shell stays.
        body->setImage(bodyEmpty);
        body->visible = true;
    }
    // The timer restarts at both ends of a look-around, so the three seconds are counted from the
    // end of the previous one.
    if (behaviour == kWaiting && blinkTimer.elapsed() >= kLookAroundEveryS) {
        lookAround();
    } else if (behaviour == kLookingAround && eye->animState.stopped) {
        finishLookAround();
    }
    body->update();
    eye->update();
}

void cCollectible::lookAround()
{
    show(*eye, eyeBlink);
    blinkTimer.restart();
    behaviour = kLookingAround;
}

// After every look-around the eye faces the other way.
void cCollectible::finishLookAround()
{
    show(*eye, eyeIdle);
    blinkTimer.restart();
    behaviour = kWaiting;
    eye->flip = !eye->flip;
}

void cCollectible::draw()
{
    eye->draw();
    body->draw();
}
