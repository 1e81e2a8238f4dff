// Hand-built test levels and frame stepping for the gameplay tests.
#include "tests/entities/gameplay_fixture.h"

#include <algorithm>
#include <cstring>

#include "app/timer.h"
#include "draw/sprite.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/stages.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/key_codes.h"

namespace {

// Tests count in these steps, so sixty of them make one second on the virtual clock.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Shorter than a step of 16.7 ms, so the time of a one-frame animation is used up by the next
// step.
constexpr unsigned kAnimationFrameMs = 10;
constexpr float kCrayonScaleX = 1.5f; // the 32 x 32 fallback picture scaled to 48 x 96
constexpr float kCrayonScaleY = 3.0f;

// Four distinct one-frame animations of the fallback picture, so tests can tell them apart.
void giveAnimations(cPlayer* p)
{
    int* slots[] = {&p->animIdle, &p->animRun, &p->animJump, &p->animDeath};
    for (int* slot : slots) {
        *slot = static_cast<int>(gAnimations->createAnimation({0}, kAnimationFrameMs));
    }
}

// Box and circle as a 48 x 96 sprite gives them at construction.
void giveCrayonSize(cPlayer* p)
{
    // The scale is set after the sprite was built, so the box and circle are written by hand to
    // match: the box is one pixel lower than the 96 pixel picture, and the radius is half the
    // width of 48.
    p->sprite->scaleX = kCrayonScaleX;
    p->sprite->scaleY = kCrayonScaleY;
    p->boxW = 48;
    p->boxH = 95;
    p->circle.radius = 24.0f;
}

} // namespace

void GameplayTest::SetUp()
{
    // The base set-up must come first, because the game and graphics objects used below have to
    // exist.
    HeadlessGame::SetUp();
    gGame->state = kStatePractice;
    gGame->stageFacts = kPracticeStage.facts;
    cTileMap& map = *gGraphics->tileMap;
    map.reset();
    map.setSize(kTestLevelColumns, kTestLevelRows);
    for (int c = 0; c < kTestLevelColumns; ++c) {
        for (int r = 0; r < kTestLevelRows; ++r) {
            // Tiles carry their own pixel position, so every cell of the grid gets one, including
            // those that stay empty; tile (3, 9) goes to (96, 288).
            map.tileAt(c, r).setPosition(static_cast<float>(c * kTileSizePx), static_cast<float>(r * kTileSizePx));
        }
    }
}

cTile& GameplayTest::tile(int column, int row) { return gGraphics->tileMap->tileAt(column, row); }

cTile& GameplayTest::wall(int column, int row)
{
    cTile& t = tile(column, row);
    t.setTileIndex(0);
    t.solid = true;
    t.visible = true;
    return t;
}

// Both end columns are included; a first column greater than the last sets nothing.
void GameplayTest::wallRow(int firstColumn, int lastColumn, int row)
{
    for (int c = firstColumn; c <= lastColumn; ++c) {
        wall(c, row);
    }
}

void GameplayTest::wallColumn(int column, int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r) {
        wall(column, r);
    }
}

// The new player always takes over player1, even if one was there before. The entity manager
// creates and lists it, so callers don't delete it.
cPlayer* GameplayTest::makePlayer(float x, float y)
{
    cPlayer* p = gGame->entities->createPlayer(0);
    giveAnimations(p);
    giveCrayonSize(p);
    p->speed = kPlayerSpeed;
    p->setPosition(x, y);
    gGame->player1 = p;
    return p;
}

// The order of calls decides the seats: the first player becomes player1, and a later one goes to
// player2. The class is only stored, so mass and acceleration are left to the caller.
cPlayer* GameplayTest::makeArenaPlayer(float x, float y, int arenaClass)
{
    cPlayer* p = gGame->entities->createPlayer(0);
    giveAnimations(p);
    giveCrayonSize(p);
    p->speed = kPlayerSpeed;
    p->setPosition(x, y);
    p->arenaClass = arenaClass;
    (gGame->player1 ? gGame->player2 : gGame->player1) = p;
    return p;
}

namespace {

// The actions the control table reads from the keys and buttons as the test set them.
void readActionsFromTheDevices()
{
    cInputSnapshot snapshot;
    std::copy(std::begin(gInput->keys), std::end(gInput->keys), snapshot.keys.begin());
    std::copy(std::begin(gInput->mouseState.buttons), std::end(gInput->mouseState.buttons), snapshot.buttons.begin());
    gInput->actions = readActions(snapshot, gControls);
}

} // namespace

void GameplayTest::holdKeys(std::initializer_list<unsigned char> keys)
{
    // The list replaces whatever was held before, so a key that isn't named is released, and an
    // empty list releases all of them.
    std::memset(gInput->keys, 0, sizeof gInput->keys);
    for (unsigned char key : keys) {
        gInput->keys[key] = kKeyDown;
    }
    readActionsFromTheDevices();
}

void GameplayTest::releaseKeys() { holdKeys({}); }

void GameplayTest::holdMouseButton(bool down)
{
    // Only the left button changes; keys held earlier stay held and are read again with it.
    gInput->mouseState.buttons[kMouseLeft] = down ? kKeyDown : 0;
    readActionsFromTheDevices();
}

void GameplayTest::moveCursor(int x, int y)
{
    // The cursor is stored in 16 bits, so coordinates must fit that range. It isn't part of the
    // snapshot, so the actions need no refresh.
    gInput->cursorX = static_cast<std::int16_t>(x);
    gInput->cursorY = static_cast<std::int16_t>(y);
}

// The clock moves first so that entities and physics see the new time. Physics runs on the
// positions the entities have just updated, and the lap closes the frame last.
void GameplayTest::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        advanceVirtualClock(kFrameSeconds);
        gGame->entities->updateAll();
        gPhysics->update();
        gFrameTimer->lap();
    }
}

// Time passes without any update of entities or physics. The lap takes the pause out of the next
// frame's measured time, while timers that started earlier still see all of it.
void GameplayTest::wait(double seconds)
{
    advanceVirtualClock(seconds);
    gFrameTimer->lap();
}
