// Pads stand in for keys and the mouse: which pad holds which keys, the sticks' thresholds, the menu steps.
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/key_codes.h"
#include "platform/pad_controls.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

cInputSnapshot withPad(int index, const cPadState& state)
{
    cInputSnapshot snapshot;
    snapshot.pads[static_cast<size_t>(index)] = state;
    snapshot.pads[static_cast<size_t>(index)].connected = true;
    applyPadControls(snapshot);
    return snapshot;
}

cPadState pressing(std::initializer_list<ePadButton> buttons)
{
    cPadState pad;
    for (ePadButton button : buttons) pad.press(button);
    return pad;
}

bool down(const cInputSnapshot& snapshot, unsigned char key) { return snapshot.keys[key] == kKeyDown; }

} // namespace

TEST(PadControls, EachPadHoldsItsPlayersKeys)
{
    const auto all = {ePadButton::dpadLeft, ePadButton::dpadRight, ePadButton::a, ePadButton::b};
    const cInputSnapshot first = withPad(0, pressing(all));
    for (unsigned char key : {kKeyA, kKeyD, kKeyW, kKeyS}) EXPECT_TRUE(down(first, key)) << int(key);
    EXPECT_FALSE(down(first, kKeyArrowLeft));
    const cInputSnapshot second = withPad(1, pressing(all));
    for (unsigned char key : {kKeyArrowLeft, kKeyArrowRight, kKeyArrowUp, kKeyArrowDown})
        EXPECT_TRUE(down(second, key)) << int(key);
    EXPECT_FALSE(down(second, kKeyW));

    const cInputSnapshot menu = withPad(1, pressing({ePadButton::start, ePadButton::back}));
    EXPECT_TRUE(down(menu, kKeyEscape));
    EXPECT_TRUE(down(menu, kKeyReturn));

    cInputSnapshot unplugged;
    unplugged.pads[0] = pressing(all); // a pad that is not connected holds nothing
    applyPadControls(unplugged);
    EXPECT_FALSE(down(unplugged, kKeyA));
}

TEST(PadControls, SticksAndTriggerPassTheirThresholds)
{
    struct cCase {
        ePadAxis axis;
        int value;
        bool left, right, drawing;
        int dx, dy;
    };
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
        const cInputSnapshot snapshot = withPad(0, pad);
        EXPECT_EQ(down(snapshot, kKeyA), test.left) << test.value;
        EXPECT_EQ(down(snapshot, kKeyD), test.right) << test.value;
        EXPECT_EQ(snapshot.buttons[kMouseLeft] == kKeyDown, test.drawing) << test.value;
        EXPECT_EQ(snapshot.mouseDx, test.dx) << test.value;
        EXPECT_EQ(snapshot.mouseDy, test.dy) << test.value;
    }
}

TEST(PadControls, ScriptLinesReachTheInputLayerAsMenuStepsAndKeys)
{
    cInputScript script;
    std::istringstream text("1-3 pad DPAD_DOWN\n"
                            "2 pad 2 A\n"
                            "4-5 axis LEFTY -32768\n"
                            "5 axis 2 TRIGGERRIGHT 32767\n");
    std::string error;
    ASSERT_TRUE(script.parse(text, error)) << error;
    gInputSource = &script;
    cInput input;
    const int expectedSteps[] = {1, 0, 0, -1, 0};
    for (int frame = 1; frame <= 5; ++frame) {
        input.update();
        EXPECT_EQ(input.padMenuStep(), expectedSteps[frame - 1]) << frame;
        EXPECT_EQ(input.wasPadConfirmPressed(), frame == 2) << frame;
        EXPECT_EQ(input.isKeyDown(kKeyArrowUp), frame == 2) << frame; // pad 2's A jumps for player 2
        EXPECT_EQ(input.isButtonDown(kMouseLeft), frame == 5) << frame;
    }
    gInputSource = nullptr;
}

TEST(PadControls, BadScriptLinesAreRefusedWithTheirReason)
{
    for (const char* line : {"1 pad", "1 pad Z", "1 pad 3 A", "1 axis LEFTX", "1 axis LEFTX 40000", "1 axis UP 5"}) {
        cInputScript script;
        std::istringstream text(line);
        std::string error;
        EXPECT_FALSE(script.parse(text, error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}
