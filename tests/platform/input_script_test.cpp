// Input script parsing and frame-by-frame playback.
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The values match what scripts may write as bare numbers: the first test holds 0x1C in its text
// and looks it up as kReturn.
constexpr int kEscape = 0x01, kReturn = 0x1C, kW = 0x11, kSpace = 0x39, kRight = 0xCD;

// Calls read once for each frame, in order, since a script moves on one frame with every read.
// Scripts count frames from 1, so element i of the result is script frame i + 1.
std::vector<cInputSnapshot> play(cInputScript& script, int frames)
{
    std::vector<cInputSnapshot> snapshots(static_cast<size_t>(frames));
    for (cInputSnapshot& snapshot : snapshots) script.read(snapshot);
    return snapshots;
}

bool parse(cInputScript& script, const char* text, std::string& error)
{
    std::istringstream stream(text);
    return script.parse(stream, error);
}

} // namespace

// The text also carries a comment line, a trailing comment and a blank line, none of which may be
// an error. A range covers both its ends: "3-4 button 0" shows in frames[2] and frames[3] and is
// gone from frames[4].
TEST(InputScript, HoldsKeysAndButtonsForTheirFramesInclusive)
{
    cInputScript script;
    std::string error;
    ASSERT_TRUE(parse(script,
                      "# start\n"
                      "2-3 down RIGHT W   # run and jump\n"
                      "\n"
                      "4 down 0x1C\n"
                      "3-4 button 0\n"
                      "5 down ESCAPE SPACE\n",
                      error))
        << error;
    const auto frames = play(script, 6);
    EXPECT_EQ(frames[0].keys[kRight], 0);
    EXPECT_EQ(frames[1].keys[kRight], kKeyDown);
    EXPECT_EQ(frames[2].keys[kW], kKeyDown);
    EXPECT_EQ(frames[3].keys[kRight], 0);
    EXPECT_EQ(frames[3].keys[kReturn], kKeyDown);
    EXPECT_EQ(frames[1].buttons[0], 0);
    EXPECT_EQ(frames[2].buttons[0], kKeyDown);
    EXPECT_EQ(frames[3].buttons[0], kKeyDown);
    EXPECT_EQ(frames[4].buttons[0], 0);
    EXPECT_EQ(frames[4].keys[kEscape], kKeyDown);
    EXPECT_EQ(frames[4].keys[kSpace], kKeyDown);
    EXPECT_EQ(frames[5].keys[kSpace], 0);
}

// The script names positions, but a snapshot carries the step from the last position, starting at
// 0, 0. Frame 3 goes from 100, 50 to 40, 80 and so reads -60, 30; frame 2 names no position and
// reads 0.
TEST(InputScript, MouseMovesByRelativeMotionWithinTheScreen)
{
    cInputScript script;
    std::string error;
    ASSERT_TRUE(parse(script, "1 mouse 100 50\n3 mouse 40 80\n4 mouse 900 -5\n5 mouse 10 10\n", error)) << error;
    const auto frames = play(script, 5);
    EXPECT_EQ(frames[0].mouseDx, 100);
    EXPECT_EQ(frames[0].mouseDy, 50);
    EXPECT_EQ(frames[1].mouseDx, 0);
    EXPECT_EQ(frames[2].mouseDx, -60);
    EXPECT_EQ(frames[2].mouseDy, 30);
    EXPECT_EQ(frames[3].mouseDx, 760); // clamped to 800, 0 as the cursor is
    EXPECT_EQ(frames[3].mouseDy, -80);
    // Counted from the clamped 800, not from the 900 in the script: 10 - 800 = -790.
    EXPECT_EQ(frames[4].mouseDx, -790);
    EXPECT_EQ(frames[4].mouseDy, 10);
}

TEST(InputScript, RejectsBadLinesNamingThem)
{
    // clang-format off
    const char* bad[] = {
        "1-2 down JUMP\n", "1-2 down\n", "0 down W\n", "3-2 down W\n", "x down W\n",
        "1 button 9\n",    "1-2 mouse 5 5\n", "1 mouse 5\n", "1 fly\n", "1 down 0x100\n",
        "1 tap\n",         "1 tap JUMP\n",
    };
    // clang-format on
    for (const char* text : bad) {
        cInputScript script;
        std::string error;
        EXPECT_FALSE(parse(script, text, error)) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST(InputScript, TapsAreSeenOnlyAsPressesAndAnUnfocusedWindowHearsNothing)
{
    cInputScript script;
    std::string error;
    ASSERT_TRUE(parse(script,
                      "2 tap ESCAPE\n"
                      "1-4 down RIGHT\n"
                      "3-4 unfocused\n"
                      "4 tap RETURN\n"
                      "4 mouse 50 50\n",
                      error))
        << error;
    const std::vector<cInputSnapshot> frames = play(script, 5);
    EXPECT_TRUE(frames[1].keysPressed[kEscape]);
    EXPECT_EQ(frames[1].keys[kEscape], 0);
    EXPECT_FALSE(frames[0].keysPressed[kEscape]);
    EXPECT_FALSE(frames[1].focusLost);
    // Frames 3 and 4 are the unfocused ones. The held RIGHT, the tap and the mouse move that fall
    // in them must all stay out of the snapshot.
    for (std::size_t frame : {2u, 3u}) {
        EXPECT_TRUE(frames[frame].focusLost) << frame + 1;
        EXPECT_EQ(frames[frame].keys[kRight], 0) << frame + 1;
        EXPECT_FALSE(frames[frame].keysPressed[kReturn]) << frame + 1;
        EXPECT_EQ(frames[frame].mouseDx, 0) << frame + 1;
    }
    EXPECT_FALSE(frames[4].focusLost);
}
