// Spider picture states: 0 still (first row), 1 still (second row), 2 turning into the first row,
// 3 turning into the second row.
#include "entities/behavior_tape_spider.h"

#include <cmath>

#include "draw/sprite.h"
#include "entities/enemy.h"
#include "platform/textures.h"

namespace {

// Swings an enemy like a pendulum: each update advances an angle by a fixed step, turns the sprite
// by its sine and puts the contact circle at the free end of the tape. The same angle decides when
// a turning animation plays. The enemy must be positioned before attach, which takes the pivot
// from its sprite, and attached before update, which needs the owner.
constexpr int kFrameWidthPx = 80;
constexpr int kFrameHeightPx = 700;
constexpr float kSwingStep = 0.01f;          // radians per frame: a full swing takes 629 frames
constexpr float kFullSwing = 6.283185f;      // 2 pi
constexpr float kSwingAmplitude = 1.047198f; // pi / 3
constexpr float kQuarterSwing = 1.570796f;
constexpr float kThreeQuarterSwing = 4.712389f;
constexpr float kContactRadiusPx = 25.0f;

enum eSpiderState { kStillFirst = 0, kStillSecond = 1, kTurningToFirst = 2, kTurningToSecond = 3 };

} // namespace

cGreyTapeSpider::cGreyTapeSpider()
{
    const unsigned sheet = gTextures->loadTexture("tape_spider_sprite_sheet.png");
    stillFirstRow = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {1, 200, 0, 0, -1});
    stillSecondRow = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {1, 200, 0, 700, -1});
    // Turns are cut from the row being left, so the turn into the first row starts at y 700. Loop
    // limit 0 plays the three 80 ms frames once, which lets animationFinished end the turning
    // state.
    turnToFirstRow = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {3, 80, 80, 700, 0});
    turnToSecondRow = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {3, 80, 80, 0, 0});
    anim = stillFirstRow;
}

void cGreyTapeSpider::attach(cEnemy* e)
{
    owner = e;
    pivotX = e->sprite->x + kSpiderPivotOffsetX;
    pivotY = e->sprite->y + kSpiderPivotOffsetY;
    tapeLength = kSpiderTapeLengthPx;
    e->circle.radius = kContactRadiusPx;
    placeContactCircle();
}

void cGreyTapeSpider::update()
{
    swing += kSwingStep;
    if (swing >= kFullSwing) swing = 0.0f;
    owner->sprite->rotation = std::sin(swing) * kSwingAmplitude;
    // Needed every frame, because the enemy's movement step has just put the circle back on the
    // box corner.
    placeContactCircle();
    followSwingDirection();
}

// The box stays empty so that the tile tests never catch the spider; the movement step refills its position.
void cGreyTapeSpider::placeContactCircle()
{
    const float rotation = owner->sprite->rotation;
    // Rotation 0 hangs the circle 300 pixels below the pivot; pi / 3 puts it about 260 right and
    // 150 below.
    owner->circle.centreX = std::sin(rotation) * tapeLength + pivotX;
    owner->circle.centreY = std::cos(rotation) * tapeLength + pivotY;
    owner->boxX = owner->boxY = owner->boxW = owner->boxH = 0;
}

void cGreyTapeSpider::followSwingDirection()
{
    switch (state) {
    case kStillFirst:
    case kStillSecond:
        // The sine falls between a quarter and three quarters of the cycle. Testing facing as well
        // starts each turn once: right holds from three quarters, through the wrap to 0, until the
        // next quarter.
        if (facing == kFacingRight && swing > kQuarterSwing && swing < kThreeQuarterSwing) {
            facing = kFacingLeft;
            state = kTurningToSecond;
            setAnimation(turnToSecondRow);
        } else if (facing == kFacingLeft && swing > kThreeQuarterSwing) {
            facing = kFacingRight;
            state = kTurningToFirst;
            setAnimation(turnToFirstRow);
        }
        break;
    case kTurningToFirst:
        if (animationFinished()) {
            setAnimation(stillFirstRow);
            state = kStillFirst;
        }
        break;
    case kTurningToSecond:
        if (animationFinished()) {
            setAnimation(stillSecondRow);
            state = kStillSecond;
        }
        break;
    default: break;
    }
}
