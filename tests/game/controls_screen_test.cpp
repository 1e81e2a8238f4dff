// The Controls screen driven as a player would: by keyboard alone, by pad alone, by mouse alone; a new
// input moves the action, an input held elsewhere is offered and swapped only on a second press, Escape
// keeps the old one, Defaults restores the table.
#include "game/controls_screen.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "platform/control_table.h"
#include "platform/key_codes.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ControlsScreenTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        gPlayAids = cPlayAids{};
        gGame->state = kStateEnterOptions;
        runFrames(1);
        goControls();
        runFrames(1);
        ASSERT_EQ(gGame->state, kStateControls);
    }

    void TearDown() override
    {
        gPlayAids = cPlayAids{};
        HeadlessGame::TearDown();
    }

    // One command in the next frame, then that frame.
    void next(const std::string& command)
    {
        script((std::to_string(input.framesRead() + 1) + " " + command).c_str());
        runFrames(1);
    }

    // The place of the player's action on the page, as the menu keys count.
    static int placeOf(const cBindingSlot& wanted, eControlsPage page = eControlsPage::player)
    {
        const std::vector<cControlsCell> cells = controlsCells(page);
        for (size_t i = 0; i < cells.size(); ++i) {
            const cBindingSlot& slot = cells[i].slot;
            if (cells[i].kind == eCellKind::binding && slot.seat == wanted.seat && slot.action == wanted.action &&
                slot.pad == wanted.pad && slot.index == wanted.index)
                return static_cast<int>(i);
        }
        return -1;
    }

    static cBinding key(unsigned char code) { return {eBindingKind::key, code, 0}; }
};

const cBindingSlot kFirstJumpKey{eSeat::player, eAction::jump, false, 0};

} // namespace

TEST_F(ControlsScreenTest, KeyboardAloneRemapsSwapsOnSecondPressAndRestoresDefaults)
{
    for (int i = 0; i < placeOf(kFirstJumpKey); ++i) next("tap DOWN");
    next("tap SPACE");
    ASSERT_TRUE(controlsScreen().capturing);
    next("tap K");
    EXPECT_FALSE(controlsScreen().capturing);
    EXPECT_EQ(gControls.at(kFirstJumpKey), key(0x25));
    EXPECT_EQ(gControls.of(eSeat::player, eAction::left).keys[0], key(kKeyA));

    next("tap SPACE"); // A already runs left: offered, not taken
    next("tap A");
    EXPECT_TRUE(controlsScreen().capturing);
    EXPECT_EQ(gControls.at(kFirstJumpKey), key(0x25));
    EXPECT_NE(controlsScreen().notice.find("again to swap"), std::string::npos) << controlsScreen().notice;
    next("tap A");
    EXPECT_EQ(gControls.at(kFirstJumpKey), key(kKeyA));
    EXPECT_EQ(gControls.of(eSeat::player, eAction::left).keys[0], key(0x25)) << "left took jump's old key";

    next("tap SPACE"); // Escape keeps what is there
    next("tap ESCAPE");
    EXPECT_FALSE(controlsScreen().capturing);
    EXPECT_EQ(gControls.at(kFirstJumpKey), key(kKeyA));
    EXPECT_EQ(gGame->state, kStateControls);

    const int defaults = static_cast<int>(controlsCells(eControlsPage::player).size()) - 2;
    for (int i = placeOf(kFirstJumpKey); i < defaults; ++i) next("tap DOWN");
    next("tap SPACE");
    EXPECT_EQ(gControls, defaultControls());
    next("tap ESCAPE");
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateOptions);
}

TEST_F(ControlsScreenTest, PadAloneRemapsAPadButtonAndLeavesWithB)
{
    const cBindingSlot jumpPad{eSeat::player, eAction::jump, true, 0};
    for (int i = 0; i < placeOf(jumpPad); ++i) next("pad DPAD_DOWN"), next("axis LEFTX 0");
    next("pad A");
    ASSERT_TRUE(controlsScreen().capturing);
    next("tap W"); // a key does not go in a pad place
    EXPECT_TRUE(controlsScreen().capturing);
    next("pad Y");
    EXPECT_EQ(gControls.at(jumpPad), (cBinding{eBindingKind::padButton, static_cast<std::uint8_t>(ePadButton::y), 0}));
    next("pad B");
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateOptions);
}

TEST_F(ControlsScreenTest, MouseAloneOpensTheAssistsAndChangesThem)
{
    const std::vector<cControlsCell> tabs = controlsCells(eControlsPage::player);
    const destRect assistsTab = tabs[2].area;
    next("mouse " + std::to_string(assistsTab.left + 5) + " " + std::to_string(assistsTab.top + 5));
    next("button 0");
    ASSERT_EQ(controlsScreen().page, eControlsPage::assists);
    const std::vector<cControlsCell> cells = controlsCells(eControlsPage::assists);
    for (const cControlsCell& cell : cells) {
        if (cell.kind != eCellKind::aid) continue;
        next("mouse " + std::to_string(cell.area.left + 5) + " " + std::to_string(cell.area.top + 5));
        next("button 0");
    }
    EXPECT_EQ(gPlayAids, (cPlayAids{90, true, true, true, true}));
    EXPECT_TRUE(gPlayAids.assisted());
}

// The shapes for the power-up colours are one more place of the Assists page; they change nothing of a run's
// worth.
TEST_F(ControlsScreenTest, KeyboardOrPadAloneSwitchTheColourCues)
{
    int cues = -1;
    const std::vector<cControlsCell> cells = controlsCells(eControlsPage::assists);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].kind == eCellKind::aid && cells[i].aid == eAid::colourCues) cues = static_cast<int>(i);
    ASSERT_GE(cues, 0);
    showControlsPage(eControlsPage::assists);
    for (int i = 0; i < cues; ++i) next("tap DOWN");
    next("tap SPACE");
    EXPECT_TRUE(gPlayAids.colourCues);
    EXPECT_FALSE(gPlayAids.assisted());

    showControlsPage(eControlsPage::assists);
    for (int i = 0; i < cues; ++i) next("pad DPAD_DOWN"), next("axis LEFTX 0");
    next("pad A");
    EXPECT_FALSE(gPlayAids.colourCues);
    EXPECT_EQ(gPlayAids, cPlayAids{});
}
