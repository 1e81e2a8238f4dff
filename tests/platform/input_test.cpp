// Key and button edges, the cursor clamps and lost focus, driven by scripted input; initialising twice.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "tests/support/headless_game.h"

namespace {

// Held keys and buttons as they stand; motion, taps and a brief loss of focus are reported once; without
// focus nothing can be read.
class cFakeDevice : public cInputDevice {
public:
    void setKey(unsigned char code, bool down) { held.keys[code] = down ? kKeyDown : 0; }
    void setButton(unsigned button, bool down) { held.buttons[button] = down ? kKeyDown : 0; }
    // Marks a press without touching the held state, so a test can combine the two freely, as in a
    // key that went down and up again between two reads.
    void tapKey(unsigned char code) { held.keysPressed[code] = true; }
    void tapButton(unsigned button) { held.buttonsPressed[button] = true; }
    void loseFocusBriefly() { held.focusLost = true; }
    // Motion adds up until a read succeeds, so moves made while unfocused arrive together
    // afterwards.
    void moveMouse(int dx, int dy)
    {
        held.mouseDx += dx;
        held.mouseDy += dy;
    }
    // Also drops motion, taps and a focus loss not yet read, but leaves the focused flag as it is.
    void releaseAll() { held = cInputSnapshot{}; }
    void setFocused(bool hasFocus) { focused = hasFocus; }

    bool read(cInputSnapshot& snapshot) override
    {
        // Failing leaves the caller's snapshot untouched and keeps the pending motion and taps for
        // the next read that succeeds.
        if (!focused) return false;
        snapshot = held;
        // The once-only parts are cleared after the copy; the held keys and buttons stay for the
        // next frame.
        held.mouseDx = 0;
        held.mouseDy = 0;
        held.keysPressed = {};
        held.buttonsPressed = {};
        held.focusLost = false;
        return true;
    }

private:
    cInputSnapshot held;
    bool focused = true;
};

// Runs a cInput on a fake device. The input takes ownership of the device, and script is a plain
// pointer to the same object, good only while the input keeps that device.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto device = std::make_unique<cFakeDevice>();
        // Must come before the move, which leaves device empty.
        script = device.get();
        input.useDevice(std::move(device));
    }

    // The cursor is packed with x in the low 16 bits and y in the high 16; the cast brings back
    // the sign of each half.
    int cursorX() const { return static_cast<std::int16_t>(input.getCursor() & 0xFFFF); }
    int cursorY() const { return static_cast<std::int16_t>(input.getCursor() >> 16); }

    cInput input;
    cFakeDevice* script = nullptr;
};

// A press is the change from up to down between two updates, so the state has to be set before the
// update that is to see it.
TEST_F(InputTest, HeldKeyIsDownEveryFrameButPressedOnlyInTheFirst)
{
    script->setKey(kKeyW, true);
    input.update();
    EXPECT_TRUE(input.isKeyDown(kKeyW));
    EXPECT_TRUE(input.wasKeyPressed(kKeyW));
    for (int frame = 0; frame < 3; ++frame) {
        input.update();
        EXPECT_TRUE(input.isKeyDown(kKeyW));
        EXPECT_FALSE(input.wasKeyPressed(kKeyW));
    }
    script->setKey(kKeyW, false);
    input.update();
    EXPECT_FALSE(input.isKeyDown(kKeyW));
}

TEST_F(InputTest, AnyKeyMeansTheMainBlockFromEscapeToSpace)
{
    // 0x3A comes right after 0x39, the code of Space, and so checks the upper end of the range.
    const struct {
        unsigned char code;
        bool counts;
        // clang-format off
    } kCases[] = {{kKeyEscape, true}, {kKeyReturn, true}, {kKeyA, true},     {kKeySpace, true},
                  {0x3A, false},      {kKeyArrowUp, false},    {kKeyArrowLeft, false}, {kKeyArrowDown, false}};
    for (const auto& keyCase : kCases) {
        // An update with everything released comes first, so that each key goes down afresh and
        // the previous case's key cannot count.
        script->releaseAll();
        input.update();
        script->setKey(keyCase.code, true);
        input.update();
        EXPECT_EQ(input.anyKeyPressed(), keyCase.counts) << int{keyCase.code};
    }
}

TEST_F(InputTest, ButtonsHaveEdgesToo) {
    script->setButton(kMouseLeft, true);
    input.update();
    EXPECT_TRUE(input.isButtonDown(kMouseLeft));
    EXPECT_TRUE(input.wasButtonPressed(kMouseLeft));
    EXPECT_TRUE(input.anyButtonPressed());
    EXPECT_TRUE(input.isButtonUp(kMouseRight));
    input.update();
    EXPECT_TRUE(input.isButtonDown(kMouseLeft));
    EXPECT_FALSE(input.wasButtonPressed(kMouseLeft));
    EXPECT_FALSE(input.anyButtonPressed());
    // The left button is still held here, so the middle one alone makes the new press.
    script->setButton(kMouseMiddle, true);
    input.update();
    EXPECT_TRUE(input.anyButtonPressed());
}

TEST_F(InputTest, CursorIsClampedToTheGameAreaInclusive) {
    struct cMove {
        int dx;
        int dy;
        int expectedX;
        int expectedY;
    };
    // The moves build on one another. After 5000, 5000 the cursor stands at 800, 600, and a step
    // of -1, -1 gives 799, 599: the overshoot is cut off, not remembered.
    const cMove kMoves[] = {
        {20, 30, 20, 30},  {-50, 0, 0, 30},    {5000, 5000, 800, 600}, {-1, -1, 799, 599},
        {1, 1, 800, 600},  {-900, -900, 0, 0}, {799, 600, 799, 600},
    };
    // clang-format on
    for (const cMove& move : kMoves) {
        script->moveMouse(move.dx, move.dy);
        input.update();
        EXPECT_EQ(cursorX(), move.expectedX);
        EXPECT_EQ(cursorY(), move.expectedY);
    }
}

TEST_F(InputTest, MouseDeltaPacksBothAxes)
{
    script->moveMouse(-3, 7);
    input.update();
    // In 16 bits -3 is 0xFFFD. The negative x must stay in the low half and leave the 7 above it
    // unchanged.
    EXPECT_EQ(input.getMouseDelta(), (7u << 16) | 0xFFFDu);
    input.update();
    EXPECT_EQ(input.getMouseDelta(), 0u);
}

// Follows one loss of focus from start to end. While the device cannot be read, keys and buttons
// count as released and the cursor stays put; the device holds the motion back until focus
// returns.
TEST_F(InputTest, WithoutFocusNothingIsHeldAndTheLossIsReported)
{
    script->setKey(kKeySpace, true);
    script->setButton(kMouseLeft, true);
    script->moveMouse(30, 0);
    input.update();
    EXPECT_FALSE(input.lostFocus());
    script->setFocused(false); // the key and the button are let go while another window has the focus
    script->moveMouse(100, 0);
    input.update();
    EXPECT_FALSE(input.isKeyDown(kKeySpace));
    EXPECT_FALSE(input.isButtonDown(kMouseLeft));
    EXPECT_TRUE(input.lostFocus());
    EXPECT_EQ(cursorX(), 30) << "a stale reading must not move the cursor again";
    script->setKey(kKeySpace, false);
    script->setButton(kMouseLeft, false);
    script->setFocused(true);
    input.update();
    EXPECT_FALSE(input.isKeyDown(kKeySpace));
    EXPECT_FALSE(input.lostFocus());
    // The 100 moved while unfocused was kept by the fake device and arrives with this read: 30 +
    // 100 = 130.
    EXPECT_EQ(cursorX(), 130);
    // Here the read succeeds, so the loss can be learned only from the snapshot's focusLost flag.
    script->loseFocusBriefly(); // lost and back between two frames
    input.update();
    EXPECT_TRUE(input.lostFocus());
}

TEST_F(InputTest, PressesBetweenTwoFramesAreSeenOnce)
{
    struct cPressCase {
        const char* what;
        bool heldBefore;
        bool tapped; // went down since the previous frame
        bool heldNow;
        bool pressed; // went down this frame
    };
    // In "let go and pressed again" the key is down at both updates, so comparing held states
    // would show no change; only the tap mark reveals the press.
    const cPressCase kCases[] = {
        {"a tap shorter than a frame", false, true, false, true},
        {"let go and pressed again", true, true, true, true},
        {"held on", true, false, true, false},
        {"a plain press", false, true, true, true},
    };
    for (const cPressCase& press : kCases) {
        script->releaseAll();
        script->setKey(kKeyEscape, press.heldBefore);
        script->setButton(kMouseLeft, press.heldBefore);
        // Uses up the press that heldBefore itself causes, so that the next update shows only what
        // happened in between.
        input.update();
        script->setKey(kKeyEscape, press.heldNow);
        script->setButton(kMouseLeft, press.heldNow);
        if (press.tapped) {
            script->tapKey(kKeyEscape);
            script->tapButton(kMouseLeft);
        }
        input.update();
        EXPECT_EQ(input.wasKeyPressed(kKeyEscape), press.pressed) << press.what;
        EXPECT_EQ(input.wasButtonPressed(kMouseLeft), press.pressed) << press.what;
        // A frame that reports a press must also report the key as down, even for a tap already
        // over when the device is read.
        EXPECT_TRUE(input.isKeyDown(kKeyEscape) || !press.pressed) << press.what;
        input.update();
        EXPECT_FALSE(input.wasKeyPressed(kKeyEscape)) << press.what << ": only once";
        // The device reports a tap once, so after a tap shorter than a frame the key is up again
        // here: it was down for a single frame.
        EXPECT_EQ(input.isKeyDown(kKeyEscape), press.heldNow) << press.what;
        EXPECT_EQ(input.isButtonDown(kMouseLeft), press.heldNow) << press.what;
    }
}

// No device is set and init is not called: the input reads from gInputSource. Frame 1 of the
// script is empty, so the key and the cursor move appear at the second update.
TEST(InputSource, AnInputScriptReplacesTheDevices)
{
    cInputScript script;
    script.holdKey(2, 3, kKeyReturn);
    script.moveMouse(2, 40, 30);
    gInputSource = &script;
    cInput input;
    input.update();
    EXPECT_FALSE(input.isKeyDown(kKeyReturn));
    input.update();
    EXPECT_TRUE(input.wasKeyPressed(kKeyReturn));
    EXPECT_EQ(input.getCursor(), (30u << 16) | 40u);
    // The script is a local object, so the global pointer must be cleared before the test ends.
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this line.
    gInputSource = nullptr;
}

// Failure is a negative result, and the window member must stay null.
TEST(InputInit, FailsWithoutAWindow)
{
    cInput input;
    EXPECT_LT(input.init(nullptr), 0);
    EXPECT_EQ(input.window, nullptr);
}

} // namespace

namespace {

using InputStartUpTest = HeadlessGame;

// Uses the fixture's global input, which already has a device. The same address after the second
// init shows that the device was kept, not replaced.
TEST_F(InputStartUpTest, ASecondInitReturnsSuccessAndCreatesNothing)
{
    ASSERT_NE(gInput, nullptr);
    const cInputDevice* device = gInput->device.get();
    EXPECT_EQ(gInput->init(gWindow), kResultOk);
    EXPECT_EQ(gInput->device.get(), device);
}

} // namespace
