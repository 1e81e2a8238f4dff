// The two-player arena tells the players apart and says who won: a "1" and a "2" above the crayons, an outline
// around player 2 when both drew the same class, and a card of about two seconds naming the round's winner with
// the rounds won so far; the next round starts when the card is gone. Read from the running game's pictures.
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/arena_rounds.h"
#include "platform/render_device.h"
#include "platform/world_offset.h"
#include "tests/support/contrast.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct cArea {
    int left, top, right, bottom; // screen px, right and bottom exclusive
};

constexpr double kTextFloor = 4.5; // WCAG body text; the marks and the tally are 27 px, held to it anyway
constexpr int kNearWhite = 0xF0;   // every channel at least this: the mark's or the outline's white
constexpr int kCardFrames = 120;   // about two seconds

class ArenaRounds : public HeadlessGame {
protected:
    void enterArena()
    {
        gGame->state = kStateEnterArena;
        runFrames(2);
        ASSERT_EQ(gGame->state, kStateArena);
    }

    void takePicture()
    {
        drawForReal();
        runFrames(1);
        ASSERT_TRUE(readPicture(frame, width, height));
    }

    tColor at(int x, int y) const { return frame[static_cast<size_t>(y * width + x)]; }

    static bool nearWhite(tColor pixel)
    {
        return ((pixel >> 16) & 0xFF) >= kNearWhite && ((pixel >> 8) & 0xFF) >= kNearWhite &&
               (pixel & 0xFF) >= kNearWhite;
    }

    int whitePixels(const cArea& area) const
    {
        int count = 0;
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y)
            for (int x = std::max(area.left, 0); x < std::min(area.right, width); ++x) count += nearWhite(at(x, y));
        return count;
    }

    // Contrast of `text` against the median of the area's pixels that are not near the text colour.
    double textContrast(const cArea& area, tColor text) const
    {
        std::vector<double> behind;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const double value = luminance(at(x, y));
                if (contrast(value, luminance(text)) > 1.5) behind.push_back(value);
            }
        if (behind.empty()) return 0.0;
        std::nth_element(behind.begin(), behind.begin() + static_cast<long>(behind.size() / 2), behind.end());
        return contrast(luminance(text), behind[behind.size() / 2]);
    }

    // The crayon's picture on screen.
    static cArea crayon(const cPlayer& player)
    {
        const int left = static_cast<int>(player.sprite->x) - gWorldOffset->x;
        const int top = static_cast<int>(player.sprite->y) - gWorldOffset->y;
        return {left, top, left + static_cast<int>(player.sprite->getWidth()),
                top + static_cast<int>(player.sprite->getHeight())};
    }

    // The strip just above the crayon where its number stands.
    static cArea markArea(const cPlayer& player)
    {
        const cArea body = crayon(player);
        return {body.left, body.top - 40, body.right, body.top - 8};
    }

    // White in a band a few pixels wide beside and below the crayon, outside its picture (above it stands the mark).
    int outlinePixels(const cPlayer& player) const
    {
        const cArea body = crayon(player);
        const cArea outer{body.left - 8, body.top, body.right + 8, body.bottom + 8};
        return whitePixels(outer) - whitePixels(body);
    }

    std::vector<tColor> frame;
    int width = 0, height = 0;
};

TEST_F(ArenaRounds, EachCrayonCarriesItsNumberAndAMirrorMatchOutlinesPlayerTwo)
{
    struct Case {
        const char* what;
        bool sameClass;
    };
    for (const Case& c : {Case{"different classes", false}, Case{"the same class", true}}) {
        enterArena();
        cPlayer& one = *gGame->player1;
        cPlayer& two = *gGame->player2;
        two.arenaClass = c.sameClass ? one.arenaClass : (one.arenaClass + 1) % 3;
        takePicture();
        for (const cPlayer* player : {&one, &two}) {
            const cArea mark = markArea(*player);
            EXPECT_GT(whitePixels(mark), 20) << c.what << ": no number above player " << (player == &one ? 1 : 2);
            EXPECT_GE(textContrast(mark, 0xFFFFFFFF), kTextFloor) << c.what;
        }
        constexpr int kOutlined = 200; // white pixels of an outline beside and below a crayon
        EXPECT_LT(outlinePixels(one), kOutlined / 4) << c.what << ": player 1 is never outlined";
        if (c.sameClass)
            EXPECT_GT(outlinePixels(two), kOutlined) << c.what << ": player 2 is outlined";
        else
            EXPECT_LT(outlinePixels(two), kOutlined / 4) << c.what;
    }
}

TEST_F(ArenaRounds, ACardNamesTheWinnerForTwoSecondsThenTheNextRoundStarts)
{
    enterArena();
    gGame->player2->setY(static_cast<float>(gGame->levelHeight) + 10.0f); // player 2 has fallen
    runFrames(1);
    ASSERT_EQ(gGame->state, kStateArena) << "the round does not restart at once";
    EXPECT_EQ(gGame->arenaRounds.lastWinner, 1);
    EXPECT_EQ(gGame->arenaRounds.wins[0], 1);
    EXPECT_EQ(gGame->arenaRounds.wins[1], 0);
    takePicture();
    const cArea winnerLine{190, 220, 610, 280}, tallyLine{190, 290, 610, 340};
    EXPECT_GE(textContrast(winnerLine, 0xFFFFCC66), kTextFloor);
    EXPECT_GE(textContrast(tallyLine, 0xFFFFFFFF), kTextFloor);
    EXPECT_GT(whitePixels(tallyLine), 50) << "the tally is written";
    EXPECT_FALSE(gGame->player1->isDead()) << "the winner does not die while the card shows";

    // Escape still pauses, and the card waits under the pause menu.
    const int first = input.framesRead() + 1;
    script((std::to_string(first) + " tap ESCAPE\n" + std::to_string(first + 29) + " tap ESCAPE\n").c_str());
    runFrames(1);
    EXPECT_TRUE(gGame->paused);
    runFrames(39);
    EXPECT_FALSE(gGame->paused);
    ASSERT_EQ(gGame->state, kStateArena);
    int frames = 0;
    while (gGame->state == kStateArena && frames < 3 * kCardFrames) {
        runFrames(1);
        ++frames;
    }
    EXPECT_EQ(gGame->state, kStateEnterArena) << "the next round starts when the card is gone";
    // Shown in the match-over frame, the picture's frame, 11 frames from the resume on, then these.
    EXPECT_EQ(1 + 11 + frames, kCardFrames) << "the card stands two seconds, the pause not counted";
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateArena);
    EXPECT_EQ(gGame->arenaRounds.wins[0], 1) << "the tally runs on into the next round";
    EXPECT_FALSE(gGame->arenaRounds.cardShowing());
}

} // namespace
