// Pen states: 0 walking, 1 stopped at a ledge, 2 turning, 4 bumped, 5 resting, 6 getting up,
// 7 facing the spot where the player died, 8 turning to it, 9 waiting, 10 hopping.
#include "entities/behavior_pen.h"

#include <cmath>
#include <cstdlib>

#include "draw/sprite.h"
#include "entities/enemy.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/animations.h"
#include "platform/textures.h"

namespace {

// Steers the owning enemy as a state machine: each update runs the method of the current state,
// which sets velocity and animation and picks the next state. The turning, bumped and getting-up
// states last as long as their animations, the others are ended by the shared count or by what the
// pen meets. Because count serves several states in turn, it has to be 0 when a timed state
// begins. Only a walking or standing pen looks for a dead player.
constexpr int kFrameWidthPx = 48;
constexpr int kFrameHeightPx = 96;
constexpr int kTurnAfterFrames = 20; // walking fewer frames than this into a wall makes a bump
constexpr int kLedgeStandFrames = 50;
constexpr int kRestFrames = 300; // five seconds
constexpr int kWaitBeforeHopFrames = 50;
constexpr float kNearDeadPlayerPx = 20.0f;
constexpr float kHopVelocity = -0.5f;
constexpr unsigned kBumpCFirstFrameMs = 1000;

enum ePenState {
    kWalking = 0,
    kAtLedge = 1,
    kTurning = 2,
    kBumped = 4,
    kResting = 5,
    kGettingUp = 6,
    kFacingSpot = 7,
    kTurningToSpot = 8,
    kWaiting = 9,
    kHopping = 10,
};

} // namespace

cBlackPen::cBlackPen()
{
    const unsigned sheet = gTextures->loadTexture("pen_sprite_sheet.png");
    auto row = [sheet](const cSheetRow& r) { return cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, r); };
    standAnimation = row({1, 1000, 0, 0, -1});
    walkAnimation = row({4, 80, 0, 96, -1});
    turnAnimation = row({3, 80, 0, 192, 0});
    hopAnimation = row({7, 30, 0, 288, 0});
    bumpAAnimation = row({6, 30, 0, 672, 0});
    bumpBAnimation = row({4, 50, 0, 768, 5});
    bumpCAnimation = row({5, 50, 0, 864, 0});
    restAnimation = row({12, 80, 0, 960, -1});
    getUpAnimation = row({10, 30, 0, 1056, 0});
    // The first frame of this animation is held for a full second.
    gAnimations->getAnimation(static_cast<unsigned>(bumpCAnimation)).setFrameDuration(0, kBumpCFirstFrameMs);
    anim = walkAnimation;
    // Starting at the limit makes a new pen turn at the first wall, even if it meets one at once.
    count = kTurnAfterFrames;
}

void cBlackPen::update()
{
    switch (state) {
    case kWalking:
        walk();
        noticeDeadPlayer();
        break;
    case kAtLedge:
        standAtLedge();
        noticeDeadPlayer();
        break;
    case kTurning: finishTurn(); break;
    case kBumped: bumped(); break;
    case kResting: restAfterBump(); break;
    case kGettingUp: getUp(); break;
    case kFacingSpot: faceTheSpot(); break;
    case kTurningToSpot: finishTurnToSpot(); break;
    case kWaiting: waitBeforeHopping(); break;
    case kHopping: hop(); break;
    default: break;
    }
}

void cBlackPen::walk()
{
    ++count;
    owner->velocityX = facing == kFacingRight ? 1.0f : -1.0f;
    const bool intoWall = (facing == kFacingLeft && blockedLeft()) || (facing == kFacingRight && blockedRight());
    if (intoWall) {
        // count holds the walking updates since the last turn or rest. A wall met on update 12
        // makes a bump, one met on update 20 or later a turn.
        if (count >= kTurnAfterFrames) {
            setAnimation(turnAnimation);
            state = kTurning;
        } else {
            setAnimation(bumpAAnimation);
            state = kBumped;
        }
        count = 0;
        owner->velocityX = 0.0f;
    }
    // Checked after the wall, so a ledge found in the same update replaces the turn or bump chosen
    // above.
    if (isLedgeAhead(*owner)) {
        state = kAtLedge;
        setAnimation(standAnimation);
        count = 0;
        owner->velocityX = 0.0f;
    }
}

void cBlackPen::standAtLedge()
{
    if (++count < kLedgeStandFrames) return;
    setAnimation(turnAnimation);
    state = kTurning;
    count = 0;
}

void cBlackPen::finishTurn()
{
    if (!animationFinished()) return;
    setAnimation(walkAnimation);
    state = kWalking;
    turnAround();
}

void cBlackPen::bumped()
{
    if (!animationFinished()) return;
    // The three bump animations play in order within one state, and anim itself records how far
    // the pen has got. count stays at the 0 set in walk(), ready for the rest that follows.
    if (anim == bumpAAnimation) {
        setAnimation(bumpBAnimation);
    } else if (anim == bumpBAnimation) {
        setAnimation(bumpCAnimation);
    } else {
        setAnimation(restAnimation);
        state = kResting;
    }
}

void cBlackPen::restAfterBump()
{
    if (++count < kRestFrames) return;
    setAnimation(getUpAnimation);
    state = kGettingUp;
    count = 0;
}

void cBlackPen::getUp()
{
    if (!animationFinished()) return;
    state = kWalking;
    count = 0;
    setAnimation(walkAnimation);
}

void cBlackPen::noticeDeadPlayer()
{
    const cPlayer* player = gGame->player1;
    if (!player || !player->dead) return;
    // Both distances must be under the limit: 19 px across and 5 px down is noticed, 20 px across
    // is not. Runs after walk() or standAtLedge(), so it overrides the state they chose.
    if (std::fabs(player->sprite->x - owner->sprite->x) >= kNearDeadPlayerPx ||
        std::fabs(player->sprite->y - owner->sprite->y) >= kNearDeadPlayerPx)
        return;
    state = kFacingSpot;
    count = 0;
    owner->velocityX = 0.0f;
}

void cBlackPen::faceTheSpot()
{
    // Equal x counts as the player being to the left, so a pen facing right turns in that case.
    const bool playerToTheRight = owner->sprite->x < gGame->player1->sprite->x;
    if ((playerToTheRight && facing == kFacingLeft) || (!playerToTheRight && facing == kFacingRight)) {
        setAnimation(turnAnimation);
        state = kTurningToSpot;
    } else {
        setAnimation(standAnimation);
        state = kWaiting;
        count = 0;
    }
}

void cBlackPen::finishTurnToSpot()
{
    if (!animationFinished()) return;
    setAnimation(standAnimation);
    state = kWaiting;
    turnAround();
    count = 0;
}

void cBlackPen::waitBeforeHopping()
{
    if (++count < kWaitBeforeHopFrames) return;
    setAnimation(hopAnimation);
    state = kHopping;
    owner->velocityY = kHopVelocity;
}

void cBlackPen::hop()
{
    // Negative velocityY means rising, so a pen that has just taken off but still touches the
    // ground is not launched again. No step here leaves this state, so the hopping goes on.
    if (!onGround() || owner->velocityY < 0.0f) return;
    setAnimation(hopAnimation);
    owner->velocityY = kHopVelocity;
}

bool isLedgeAhead(const cEntity& e)
{
    // Columns count from the sprite's x: at 2.5 tiles the column is 2, and a pen moving right
    // looks at column 3.
    int column = static_cast<int>(std::floor(e.sprite->x / kTileSizePx));
    if (e.velocityX > 0.0f) ++column;
    // Left of the map is no ledge, whereas past the right edge or outside the rows counts as one.
    if (column < 0) return false;
    // With the bottom edge at exactly 5 tiles the row is 5, the tile underfoot.
    const int row = static_cast<int>(std::floor((e.sprite->y + e.sprite->getHeight()) / kTileSizePx));
    if (column >= kTileMapSize || row < 0 || row >= kTileMapSize) return true;
    return !gGraphics->tileMap->tileAt(column, row).solid;
}
