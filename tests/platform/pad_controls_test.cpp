// Pads through the control table: which pad steers which seat, the sticks' and trigger's thresholds, the
// cursor, the menu steps.
#include "platform/control_table.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/pad_controls.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Reads one pad through the default control table. The state goes into an otherwise empty snapshot
// at a slot counted from 0, so whatever the returned frame holds comes from that pad alone.
cActionFrame withPad(int index, cPadState state)
{
    cInputSnapshot snapshot;
    // Set on the by-value copy, so callers need not think of it: a pad that is not connected holds
    // nothing, and every expectation of a held action would fail.
    state.connected = true;
    snapshot.pads[static_cast<size_t>(index)] = state;
    return readActions(snapshot, defaultControls());
}

cPadState pressing(std::initializer_list<ePadButton> buttons)
{
    cPadState pad;
    for (ePadButton button : buttons) pad.press(button);
    return pad;
}

} // namespace

TEST(PadControls, EachPadSteersItsArenaCrayonAndBothTheStagesCrayon)
{
    // All four buttons are held at once, so an action that reaches the wrong seat shows up in the
    // same frame as the right ones.
    const auto all = {ePadButton::dpadLeft, ePadButton::dpadRight, ePadButton::a, ePadButton::b};
    for (int pad = 0; pad < kPads; ++pad) {
        const cActionFrame frame = withPad(pad, pressing(all));
        // Slot 0 steers the left arena seat and the other slot the right one, while both steer the
        // player seat.
        const eSeat own = pad == 0 ? eSeat::arenaLeft : eSeat::arenaRight;
        const eSeat other = pad == 0 ? eSeat::arenaRight : eSeat::arenaLeft;
        for (eAction action : {eAction::left, eAction::right, eAction::jump, eAction::dig})
            EXPECT_TRUE(frame.isHeld(eSeat::player, action)) << pad << " " << actionName(action);
        // Dig is checked for the player seat only, so this list is one shorter than the one above.
        for (eAction action : {eAction::left, eAction::right, eAction::jump}) {
            EXPECT_TRUE(frame.isHeld(own, action)) << pad << " " << actionName(action);
            EXPECT_FALSE(frame.isHeld(other, action)) << pad << " " << actionName(action);
        }
    }
    const cActionFrame menu = withPad(1, pressing({ePadButton::start, ePadButton::back}));
    EXPECT_TRUE(menu.isHeld(eSeat::player, eAction::pause));
    EXPECT_TRUE(menu.isHeld(eSeat::player, eAction::start));
    EXPECT_FALSE(menu.isHeld(eSeat::player, eAction::menuBack)); // Start on the title does not quit

    cInputSnapshot unplugged;
    // pressing() does not set connected, unlike withPad(), which is what makes this pad count as
    // unplugged.
    unplugged.pads[0] = pressing(all); // a pad that is not connected holds nothing
    EXPECT_EQ(readActions(unplugged, defaultControls()), cActionFrame{});
}

TEST(PadControls, SticksAndTriggerPassTheirThresholds)
{
    struct cCase {
        ePadAxis axis;
        int value;
        bool left, right, drawing;
        int dx, dy;
    };
    // Each row moves one axis and leaves the others at rest. The values stay within -32768 to
    // 32767, so the narrowing cast below keeps them unchanged.
    const cCase cases[] = {
        {ePadAxis::leftX, -32768, true, false, false, 0, 0},
        {ePadAxis::leftX, -8000, false, false, false, 0, 0}, // a stick resting a little off centre
        {ePadAxis::leftX, 20000, false, true, false, 0, 0},
        {ePadAxis::rightX, 32767, false, false, false, 10, 0},
        {ePadAxis::rightY, -32767, false, false, false, 0, -10},
        {ePadAxis::rightX, 3000, false, false, false, 0, 0}, // dead zone: no drift
        {ePadAxis::rightTrigger, 10000, false, false, false, 0, 0},
        {ePadAxis::rightTrigger, 32767, false, false, true, 0, 0},
    };
    for (const cCase& test : cases) {
        cPadState pad;
        pad.axes[static_cast<size_t>(test.axis)] = static_cast<std::int16_t>(test.value);
        const cActionFrame frame = withPad(0, pad);
        EXPECT_EQ(frame.isHeld(eSeat::player, eAction::left), test.left) << test.value;
        EXPECT_EQ(frame.isHeld(eSeat::player, eAction::right), test.right) << test.value;
        EXPECT_EQ(frame.isHeld(eSeat::player, eAction::draw), test.drawing) << test.value;
        cInputSnapshot snapshot;
        snapshot.pads[0] = pad;
        snapshot.pads[0].connected = true;
        // The right stick moves the cursor by writing mouse deltas into the snapshot itself.
        // withPad() returns only the actions, so the same pad is placed in a second snapshot here.
        applyPadCursor(snapshot);
        EXPECT_EQ(snapshot.mouseDx, test.dx) << test.value;
        EXPECT_EQ(snapshot.mouseDy, test.dy) << test.value;
    }
}

TEST(PadControls, ScriptLinesReachTheInputLayerAsMenuStepsAndActions)
{
    cInputScript script;
    std::istringstream text("1-3 pad DPAD_DOWN\n"
                            "2 pad 2 A\n"
                            "4-5 axis LEFTY -32768\n"
                            "5 axis 2 TRIGGERRIGHT 32767\n");
    std::string error;
    ASSERT_TRUE(script.parse(text, error)) << error;
    // The input layer reads from the script while this points at it, so it is set before the first
    // update().
    gInputSource = &script;
    cInput input;
    // A step comes only on the frame a direction begins: down starts on frame 1 and is merely held
    // on 2 and 3, the stick goes up on frame 4 and is still up on 5.
    const int expectedSteps[] = {1, 0, 0, -1, 0};
    for (int frame = 1; frame <= 5; ++frame) {
        input.update();
        EXPECT_EQ(input.menuStep(), expectedSteps[frame - 1]) << frame;
        EXPECT_EQ(input.wasActionPressed(eAction::menuPress), frame == 2) << frame;
        EXPECT_EQ(input.isActionDown(eAction::jump, eSeat::arenaRight), frame == 2) << frame; // pad 2's A
        EXPECT_EQ(input.isActionDown(eAction::draw), frame == 5) << frame;
    }
    // The script is a local, so the global must let go of it before the test returns. The checks
    // in the loop are EXPECTs, which do not leave the function early.
    gInputSource = nullptr;
}

TEST(PadControls, BadScriptLinesAreRefusedWithTheirReason)
{
    // In order: no button, an unknown button, a pad number too high, no axis value, a value past
    // 16 bits, and an unknown axis name.
    for (const char* line : {"1 pad", "1 pad Z", "1 pad 3 A", "1 axis LEFTX", "1 axis LEFTX 40000", "1 axis UP 5"}) {
        cInputScript script;
        std::istringstream text(line);
        std::string error;
        EXPECT_FALSE(script.parse(text, error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}
