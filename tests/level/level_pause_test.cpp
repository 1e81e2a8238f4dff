// Pausing a level stops everything timed in it, and it carries on from there after the pause.
#include "app/timer_ex.h"
#include "draw/sprite.h"
#include "entities/behaviors.h"
#include "entities/enemy.h"
#include "entities/enemy_spawn.h"
#include "entities/entity_manager.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/camera.h"
#include "level/collectible.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/world_offset.h"
#include "tests/support/headless_game.h"
#include "tests/level/level_fixture.h"

#include <string>
#include <vector>

namespace {

// Scripts keys, mouse and focus by frame number, runs the headless game over a pause and compares
// timers, positions or tiles from before and after. Input is laid out relative to nextFrame, so a
// script has to be set before the frames it names are run. Pausing by Escape and by lost focus are
// both covered, in a level under way and in a level's first frame.
constexpr int kLongPauseFrames = 400; // longer than a drawn block stands

class LevelPause : public LevelTest {
protected:
    // Holds the key for exactly the one frame that is then run, so a call flips the pause once and
    // uses up one frame.
    void pressEscape()
    {
        input.holdKey(nextFrame(), nextFrame(), kKeyEscape);
        runFrames(1);
    }
};

TEST_F(LevelPause, ADrawnBlockStandsItsFourSecondsAroundAPause)
{
    enterBareLevel(); // 640 x 480, centred: screen (400, 200) is world (320, 140), tile (10, 4)
    // The pointer moves one frame before the button goes down, so the press already finds it over
    // the tile. World 320, 140 divided by 32 gives column 10, row 4.
    const std::string draw =
        std::to_string(nextFrame()) + " mouse 400 200\n" + std::to_string(nextFrame() + 1) + " button 0\n";
    script(draw.c_str());
    runFrames(2);
    const cTile& block = gGraphics->tileMap->tileAt(10, 4);
    ASSERT_EQ(block.tileIndex, 95);
    ASSERT_TRUE(block.visible);
    pressEscape();
    ASSERT_TRUE(gGame->paused);
    // At about 60 frames a second this is more than 6 s, so a block whose time ran on through the
    // pause would be gone.
    runFrames(kLongPauseFrames);
    pressEscape();
    ASSERT_FALSE(gGame->paused);
    runFrames(120); // about 2 s of play in all
    EXPECT_TRUE(block.visible);
    EXPECT_TRUE(block.solid);
    // Together with the 120 frames above this makes 300, about 5 s of play and past the block's
    // four.
    runFrames(180); // 5 s of play: it has faded
    EXPECT_FALSE(block.visible);
}

TEST_F(LevelPause, NothingTimedInTheLevelRunsOnWhilePaused)
{
    enterBareLevel();
    cEnemy* chalk = spawnEnemy(kEnemyChalk, *gGame->entities, 320.0f, 64.0f);
    auto* bebo = new cCollectible(200.0f, 300.0f, colorRed);
    gGame->player1->setPowerUp(colorGreen);
    // Lets the timers move off their starting values before they are compared.
    runFrames(30);
    struct Timed {
        const char* what;
        // A reference, so elapsed reads the live timer both times and not a copy taken before the
        // pause.
        const cTimer& timer;
    };
    const Timed timed[] = {
        {"the chalk's behaviour", chalk->behavior->timer},
        {"the Bebo's eye", bebo->blinkTimer},
        {"the Bebo's picture", bebo->body->animState.timer},
        {"the crayon's picture", gGame->player1->sprite->animState.timer},
        {"the power-up", gGame->player1->powerUpTimer},
        {"the time limit", *gGame->countdown},
    };
    pressEscape();
    ASSERT_TRUE(gGame->paused);
    std::vector<float> atPause;
    for (const Timed& t : timed) atPause.push_back(t.timer.elapsed());
    runFrames(kLongPauseFrames);
    // Compared for exact equality: a paused timer may not drift even by a fraction of a frame.
    for (size_t i = 0; i < std::size(timed); ++i) EXPECT_EQ(timed[i].timer.elapsed(), atPause[i]) << timed[i].what;
}

TEST_F(LevelPause, AnEscapeTapShorterThanAFrameTogglesThePause)
{
    enterBareLevel();
    runFrames(1);
    // The first tap pauses and the second resumes, each pressed and released within a single
    // frame.
    for (bool paused : {true, false}) {
        script((std::to_string(nextFrame()) + " tap ESCAPE\n").c_str());
        runFrames(1);
        EXPECT_EQ(gGame->paused, paused);
    }
}

TEST_F(LevelPause, LosingTheFocusLetsGoOfTheKeysAndPausesUntilThePlayerResumes)
{
    enterBareLevel();
    runFrames(1);
    const int first = nextFrame();
    // RIGHT is down for the whole test, while the focus is missing from frame first + 20 to first
    // + 139, which is 120 frames.
    script((std::to_string(first) + "-" + std::to_string(first + 200) + " down RIGHT\n" + std::to_string(first + 20) +
            "-" + std::to_string(first + 139) + " unfocused\n")
               .c_str());
    // Runs first to first + 19, so the position and clock below are from the last frame with
    // focus.
    runFrames(20);
    const float x = gGame->player1->sprite->x;
    const float timeLeft = gGame->countdown->remaining();
    runFrames(140); // 120 frames without focus, then 20 back in front with RIGHT still held
    EXPECT_TRUE(gGame->paused) << "the pause menu waits for the player";
    EXPECT_EQ(gGame->player1->sprite->x, x);
    // The tolerance is just over one frame of about 0.017 s.
    EXPECT_NEAR(gGame->countdown->remaining(), timeLeft, 0.02f) << "the clock stopped in the first frame without focus";
    pressEscape();
    runFrames(10);
    EXPECT_FALSE(gGame->paused);
    EXPECT_GT(gGame->player1->sprite->x, x) << "RIGHT, held again, runs again";
}

} // namespace

// Paused in a level's first frame, by Escape or by the window losing the focus, the level behind the pause card
// shows where the player is: the camera has already followed him to the start.
struct FirstFramePauseCase {
    const char* what;
    const char* input;
};

using FirstFramePause = HeadlessGame;

TEST_F(FirstFramePause, ShowsTheLevelWhereThePlayerStands)
{
    const FirstFramePauseCase cases[] = {{"focus lost", "1 unfocused\n"}, {"Escape", "1 tap ESCAPE\n"}};
    for (const FirstFramePauseCase& c : cases) {
        script(c.input);
        // Entering through the state makes the next frame both build the stage and read the
        // pausing input.
        gGame->state = kStateEnterStage1;
        runFrames(1);
        ASSERT_TRUE(gGame->paused) << c.what;
        // Works out the expected view independently, following the player from the corner 0, 0.
        const cCameraPoint expected = followPlayer({0, 0}, gGame->player1->sprite->x, gGame->player1->sprite->y,
                                                   gGame->levelWidth, gGame->levelHeight);
        // Guards the comparison below: were the expected offset 0, a camera that had not moved
        // would pass too.
        EXPECT_NE(expected.y, 0) << "stage 1-1 starts far below its top";
        EXPECT_EQ(gWorldOffset->x, expected.x) << c.what;
        EXPECT_EQ(gWorldOffset->y, expected.y) << c.what;
        // Starts the frame count afresh, so the next case's "1" again means the first frame run.
        input = cInputScript{};
    }
}
