// HUD, crayon gauge and pause menu of a level.
#include "app/timer_ex.h"
#include "draw/gui.h"
#include "entities/block_tool.h"
#include "game/game.h"
#include "level/block_gauge.h"
#include "level/hud.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "tests/level/level_fixture.h"

namespace {

using Hud = LevelTest;

constexpr int kIconCentreY = kLifeIconY + 16;

int iconCentreX(int i) { return kLifeIconX + kLifeIconStepPx * i + 16; }

TEST_F(Hud, ALifeIconStandsForEachLife)
{
    drawForReal();
    enterBareLevel();
    // Draws only the HUD on a plain white frame, so two pictures can differ only where the HUD
    // does. Seven places are sampled, two more than the highest number of lives tried.
    auto drawHudWith = [this](int lives) {
        gGame->lives = lives;
        gGraphics->beginFrame(true, colorWhite);
        gGame->drawHud();
        gGraphics->endFrame(true);
        std::vector<tColor> row;
        for (int i = 0; i < 7; ++i) row.push_back(pixelAt(iconCentreX(i), kIconCentreY));
        return row;
    };
    // With no lives this row is the bare background. Comparing against it finds an icon without
    // knowing its colours.
    const std::vector<tColor> none = drawHudWith(0);
    const std::vector<tColor> five = drawHudWith(5);
    const std::vector<tColor> two = drawHudWith(2);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(five[static_cast<size_t>(i)] != none[static_cast<size_t>(i)], i < 5) << "icon " << i;
        EXPECT_EQ(two[static_cast<size_t>(i)] != none[static_cast<size_t>(i)], i < 2) << "icon " << i;
    }
}

TEST_F(Hud, TheCrayonGaugeShowsTheShareOfBlocksLeft)
{
    enterBareLevel();
    cBlockGauge& gauge = *gGame->blockGauge;
    // The first update, before any block is used, sets the full scale that the later width is
    // measured against.
    gauge.update();
    const float fullWidth = gauge.crayon.getWidth();
    gGame->blockTool->used = 20;
    gauge.update();
    // 20 blocks used leave 0.6 of the crayon, which means a stock of 50: (50 - 20) / 50.
    EXPECT_FLOAT_EQ(gauge.crayon.scaleX, 0.6f);
    EXPECT_FLOAT_EQ(gauge.crayon.getWidth(), 0.6f * fullWidth);
    EXPECT_FLOAT_EQ(gauge.crayon.getX(), kGaugeCrayonX) << "shrinks toward its left edge";
}

TEST(HudTime, ShowsWholeSecondsAndNeverLessThanZero)
{
    struct Case {
        float remaining;
        int shown;
    };
    // The fraction is cut off, not rounded, so 3.99 shows 3 and the display reads 0 during the
    // last second. Cutting alone would turn -2.5 into -2, so negative times need the floor at zero
    // as well.
    const Case cases[] = {{254.0f, 254}, {3.99f, 3}, {0.5f, 0}, {0.0f, 0}, {-2.5f, 0}};
    for (const Case& c : cases) EXPECT_EQ(hudSeconds(c.remaining), c.shown) << c.remaining;
}

TEST_F(Hud, TheTimeLeftStopsAtZero)
{
    enterBareLevel(kFixtureRoom, 0.5f);
    // The clock ends 2.5 s past the limit, and no frame runs in between, so the level cannot react
    // first.
    advanceVirtualClock(3.0);
    EXPECT_EQ(hudSeconds(gGame->countdown->remaining()), 0);
}

TEST_F(Hud, RestartKeepsTheLevelItWasBuiltFor)
{
    enterBareLevel(); // built while restartLevel restarts the stage
    // Changed after the menu was built: the button must hold the function it was given then, not
    // look this one up later.
    gGame->restartLevel = startArena;
    int restartButtons = 0;
    for (auto& [key, button] : gGUI->getButtons()) {
        if (button.label != "Restart") continue;
        ++restartButtons;
        EXPECT_EQ(button.callback, restartStage);
    }
    // Without this count the loop would pass even if no button had the label.
    EXPECT_EQ(restartButtons, 1);
    EXPECT_EQ(gGUI->getButtons().size(), 3u);
}

TEST_F(Hud, TheLoadingScreenIsShownAtOnce)
{
    drawForReal();
    runFrames(1);
    const tColor before = pixelAt(400, 300);
    // No frame is run after this call, so it has to put its picture on the screen by itself.
    gGame->showLoadingScreen();
    EXPECT_NE(pixelAt(400, 300), before);
    EXPECT_NE(pixelAt(400, 300), colorBlack) << "the picture covers the black clear";
}

} // namespace
