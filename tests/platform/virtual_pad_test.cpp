// A game controller plugged in while the game runs drives it through the real controller path: from the
// title menu into the practice stage, then the player runs and jumps.
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "platform/input.h"
#include "platform/input_source.h"
#include "platform/system_input.h"
#include "platform/virtual_pad.h"
#include "tests/support/headless_game.h"

namespace {

constexpr int kSplashFrames = 250; // the splash's logos have slid in and it takes a key

class VirtualPadGame : public HeadlessGame {
protected:
    cVirtualPad pad;

    void SetUp() override
    {
        HeadlessGame::SetUp();
        gInputSource = nullptr;
        gInput->useDevice(openSystemPads());
    }

    void tap(ePadButton button)
    {
        pad.setButton(button, true);
        runFrames(2);
        pad.setButton(button, false);
        runFrames(2);
    }
};

} // namespace

TEST_F(VirtualPadGame, PlaysFromTheTitleIntoThePracticeStageThenRunsAndJumps)
{
    runFrames(kSplashFrames);
    if (!pad.plugIn()) // plugged in while the game runs
        GTEST_SKIP() << "this SDL cannot make virtual game controllers";
    runFrames(2);
    tap(ePadButton::a); // any key leaves the splash
    runFrames(30);
    ASSERT_EQ(gGame->state, kStateTitle);

    tap(ePadButton::dpadDown); // the first button: Play!
    tap(ePadButton::a);
    runFrames(30);
    ASSERT_EQ(gGame->state, kStatePrompt);
    tap(ePadButton::dpadDown); // GO!
    tap(ePadButton::a);
    runFrames(120);
    ASSERT_EQ(gGame->state, kStatePractice);

    const cPlayer& player = *gGame->player1;
    runFrames(60); // lands on the floor
    const float startX = player.sprite->x;
    const float floorY = player.sprite->y;
    pad.setAxis(ePadAxis::leftX, 32767);
    runFrames(40);
    EXPECT_GT(player.sprite->x, startX + 20.0f);
    pad.setAxis(ePadAxis::leftX, 0);
    pad.setButton(ePadButton::a, true);
    runFrames(15);
    EXPECT_LT(player.sprite->y, floorY - 20.0f);
    pad.setButton(ePadButton::a, false);

    pad.unplug(); // and the game runs on without it
    runFrames(10);
    EXPECT_EQ(gGame->state, kStatePractice);
}
