// Replay files: the round trip, the compact input, and the refusal of truncated, garbled, huge and foreign files.
#include "game/replay_file.h"

#include <gtest/gtest.h>

namespace {

cInputSnapshot busySnapshot()
{
    cInputSnapshot snapshot;
    snapshot.keys[0x11] = kKeyDown; // W
    snapshot.keys[0xCB] = kKeyDown; // LEFT
    snapshot.keysPressed[0x39] = true;
    snapshot.mouseDx = -300;
    snapshot.mouseDy = 70000;
    snapshot.buttons[0] = kKeyDown;
    snapshot.buttonsPressed[2] = true;
    snapshot.pads[1].connected = true;
    snapshot.pads[1].press(ePadButton::dpadLeft);
    snapshot.pads[1].axes[0] = -32768 + 1;
    snapshot.focusLost = true;
    return snapshot;
}

cReplay sampleReplay()
{
    cReplay replay;
    replay.gameVersion = "1.0.0";
    replay.frequency = 1'000'000'000;
    replay.kind = eReplayKind::game;
    replay.start = {17, 0, 3, 0, 400, 300, encodeReplayInput(busySnapshot())};
    replay.levels = {{"tutorial.qmtl", 0x0123456789ABCDEFull, 42}, {"level1final.qmtl", 7, 8}};
    const std::string idle = encodeReplayInput({});
    const std::string busy = encodeReplayInput(busySnapshot());
    for (int frame = 0; frame < 200; ++frame)
        replay.addFrame(frame % 50 < 40 ? idle : busy, 16'666'667 + (frame % 3), frame == 0 ? 250'000'000 : 0);
    replay.seeds = {{0, 12345}, {120, 4000000000u}};
    replay.checksums = {{59, 1}, {119, 2}, {179, 3}, {199, 0xFFFFFFFFu}};
    return replay;
}

std::string refusal(const std::string& bytes)
{
    cReplay replay;
    std::string error;
    EXPECT_FALSE(decodeReplay(bytes, replay, error));
    return error;
}

} // namespace

TEST(ReplayFile, ARoundTripKeepsEverythingAndRunsStayShort)
{
    const cReplay saved = sampleReplay();
    EXPECT_EQ(saved.inputs.size(), 8u); // 40 idle, 10 busy, four times over
    const std::string bytes = encodeReplay(saved);
    cReplay read;
    std::string error;
    ASSERT_TRUE(decodeReplay(bytes, read, error)) << error;
    EXPECT_EQ(read, saved);
}

TEST(ReplayFile, AnInputReadsBackAsTheGameReadIt)
{
    const cInputSnapshot saved = busySnapshot();
    cInputSnapshot read;
    ASSERT_TRUE(decodeReplayInput(encodeReplayInput(saved), read));
    EXPECT_EQ(read.keys, saved.keys);
    EXPECT_EQ(read.keysPressed, saved.keysPressed);
    EXPECT_EQ(read.mouseDx, saved.mouseDx);
    EXPECT_EQ(read.mouseDy, saved.mouseDy);
    EXPECT_EQ(read.buttons, saved.buttons);
    EXPECT_EQ(read.buttonsPressed, saved.buttonsPressed);
    EXPECT_EQ(read.pads[1].buttons, saved.pads[1].buttons);
    EXPECT_EQ(read.pads[1].axes, saved.pads[1].axes);
    EXPECT_TRUE(read.pads[1].connected);
    EXPECT_FALSE(read.pads[0].connected);
    EXPECT_TRUE(read.focusLost);
    EXPECT_EQ(encodeReplayInput({}).size(), 3u); // an idle frame: flags and the two button bytes
}

TEST(ReplayFile, EveryTruncationAndEveryFlippedByteIsRefused)
{
    const std::string bytes = encodeReplay(sampleReplay());
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_NE(refusal(bytes.substr(0, size)), "") << size;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string garbled = bytes;
        garbled[at] = static_cast<char>(garbled[at] ^ 0x10);
        EXPECT_NE(refusal(garbled), "") << at;
    }
}

TEST(ReplayFile, RefusalsSayWhatIsWrong)
{
    std::string otherVersion = encodeReplay(sampleReplay());
    otherVersion[8] = 2;
    EXPECT_EQ(refusal(otherVersion), "replay format version 2, this game reads version 1");
    EXPECT_EQ(refusal("GLIMREPX" + encodeReplay(sampleReplay()).substr(8)), "not a Glimmerdash replay");
    cReplay huge = sampleReplay();
    huge.frames = 5'000'000'000; // claims of billions of frames, with a valid CRC
    EXPECT_EQ(refusal(encodeReplay(huge)), "damaged replay: the frame count is out of range");
    cReplay gap = sampleReplay();
    gap.inputs.back().count -= 1;
    EXPECT_EQ(refusal(encodeReplay(gap)), "damaged replay: the input runs does not cover every frame");
    cReplay noEnd = sampleReplay();
    noEnd.checksums.pop_back();
    EXPECT_EQ(refusal(encodeReplay(noEnd)), "damaged replay: the checksums miss the last frame");
    cReplay badInput = sampleReplay();
    badInput.inputs[0].input = std::string("\x02\x00\x00\x02\x05\x03", 6); // key codes out of order
    EXPECT_EQ(refusal(encodeReplay(badInput)), "damaged replay: an input is garbled");
}
