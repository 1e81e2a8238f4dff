// Shared helpers of the enemy behaviours.
#include "entities/behaviors.h"

#include "draw/sprite.h"
#include "entities/enemy.h"
#include "entities/physics.h"
#include "platform/animations.h"

// Lets behaviours switch and mirror their owner's picture, cut animations from a sheet and ask the
// physics about walls and ground. Except for cutAnimation, these helpers use owner, so attach must
// have run first.
void cBehaviors::setAnimation(int id)
{
    owner->sprite->setImage(id);
    anim = id;
    owner->sprite->resetAnimation();
}

void cBehaviors::turnAround()
{
    // Picture and facing change together; velocity is left to the caller.
    owner->sprite->flip = !owner->sprite->flip;
    facing = facing == kFacingRight ? kFacingLeft : kFacingRight;
}

bool cBehaviors::animationFinished() const { return owner->sprite->animState.stopped; }

int cBehaviors::cutAnimation(unsigned texture, int frameWidth, int frameHeight, const cSheetRow& row)
{
    const cSheetOrigin origin{static_cast<std::int16_t>(row.originX), static_cast<std::int16_t>(row.originY)};
    const unsigned id =
        gAnimations->createFromSheet(texture, row.frames, row.msPerFrame, static_cast<unsigned>(frameWidth),
                                     static_cast<unsigned>(frameHeight), origin);
    // Set after creation because createFromSheet is not given the limit; the cast to int8_t leaves
    // room for -1 up to 127.
    gAnimations->getAnimation(id).loopLimit = static_cast<std::int8_t>(row.loopLimit);
    return static_cast<int>(id);
}

bool cBehaviors::blockedLeft() const { return gPhysics->isBlockedLeft(owner); }

bool cBehaviors::blockedRight() const { return gPhysics->isBlockedRight(owner); }

bool cBehaviors::onGround() const { return gPhysics->isOnGround(owner); }
