// Replay files: the round trip, the compact input, and the refusal of truncated, garbled, huge and foreign files.
#include "game/replay_file.h"

#include <gtest/gtest.h>

namespace {

// Feeds the replay encoder's output back to the decoder, using two builders for data: busyInput
// fills one frame's input with awkward values, and sampleReplay mixes it with idle frames into a
// replay of 200 frames. The refusal tests spoil either the encoded bytes or the replay before it
// is encoded. In the second way the encoder itself writes the bad value, so decoding must find it
// by its meaning. refusal requires the failure and hands back the message to compare.
cFrameInput busyInput()
{
    cFrameInput input;
    input.actions.hold(eSeat::player, eAction::left);
    input.actions.hold(eSeat::arenaRight, eAction::menuBack); // the highest action of the last seat
    input.actions.tap(eSeat::player, eAction::jump);
    input.keysPressed[0x39] = true;
    input.keysPressed[0xCB] = true;
    // One motion is negative and too large for a signed byte, the other too large for 16 bits, so
    // a lost sign or a narrowed value shows up in the round trip.
    input.mouseDx = -300;
    input.mouseDy = 70000;
    input.buttons = 1;
    input.buttonsPressed = 4;
    input.padButtonPressed = true;
    input.padPressed = {eBindingKind::padAxisHigh, static_cast<std::uint8_t>(ePadAxis::rightTrigger), 0};
    input.focusLost = true;
    return input;
}

cReplay sampleReplay()
{
    cReplay replay;
    replay.gameVersion = "1.0.0";
    replay.frequency = 1'000'000'000;
    replay.kind = eReplayKind::game;
    replay.start = {17, 0, 3, 0, 400, 300, encodeReplayInput(busyInput())};
    replay.levels = {{"tutorial.qmtl", 0x0123456789ABCDEFull, 42}, {"level1final.qmtl", 7, 8}};
    const std::string idle = encodeReplayInput({});
    const std::string busy = encodeReplayInput(busyInput());
    for (int frame = 0; frame < 200; ++frame) {
        // The step differs between neighbouring frames, so equal times cannot hide a frame that
        // was shifted, while the inputs repeat in runs. Only frame 0 has a load time.
        replay.addFrame(frame % 50 < 40 ? idle : busy, 16'666'667 + (frame % 3), frame == 0 ? 250'000'000 : 0);
        const auto look = static_cast<eGhostLook>(frame % kGhostLooks);
        // x runs from -20 to 577, so the poses cover negative positions too, and the last flag
        // turns on at frame 100.
        replay.ghost.push_back(
            {-20 + frame * 3, 400 - frame % 7, look, static_cast<std::uint8_t>(frame % 16), frame > 99});
    }
    replay.seeds = {{0, 12345}, {120, 4000000000u}};
    // The last entry belongs to frame 199, the final one; decoding refuses a replay without it.
    replay.checksums = {{59, 1}, {119, 2}, {179, 3}, {199, 0xFFFFFFFFu}};
    return replay;
}

std::string refusal(const std::string& bytes)
{
    // A file that is wrongly accepted fails here, but the test goes on, so a loop still tries its
    // other sizes or offsets.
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
    const cFrameInput saved = busyInput();
    cFrameInput read;
    ASSERT_TRUE(decodeReplayInput(encodeReplayInput(saved), read));
    EXPECT_EQ(read, saved);
    EXPECT_EQ(encodeReplayInput({}).size(), 3u); // an idle frame: flags and the two button bytes
    cFrameInput running;
    running.actions.hold(eSeat::player, eAction::right);
    EXPECT_EQ(encodeReplayInput(running).size(), 5u); // and which action word follows, and the word
}

// Decoding refuses what encoding cannot make, so that one input has one form.
TEST(ReplayFile, AnInputEncodingCannotMakeIsRefused)
{
    // The explicit lengths keep the zero bytes, where a plain literal would end at the first one.
    // The flags come first, then the two button bytes, then whatever was flagged.
    const struct {
        const char* what;
        std::string bytes;
    } kCases[] = {
        {"an unknown flag", std::string("\x40\x00\x00", 3)},
        {"actions flagged, no word", std::string("\x02\x00\x00\x00", 4)},
        {"a word past the last seat", std::string("\x02\x00\x00\x40\x01", 5)},
        {"a zero action word", std::string("\x02\x00\x00\x01\x00", 5)},
        {"an action past the last", std::string("\x02\x00\x00\x01\x80\x20", 6)},
        {"motion of nothing", std::string("\x04\x00\x00\x00\x00", 5)},
        {"keys flagged, none listed", std::string("\x08\x00\x00\x00", 4)},
        {"a key pad press", std::string("\x10\x00\x00\x01\x01", 5)},
        {"a pad button past the last", std::string("\x10\x00\x00\x03\x0F", 5)},
        {"bytes after the input", std::string("\x00\x00\x00\x00", 4)},
    };
    for (const auto& bad : kCases) {
        cFrameInput read;
        EXPECT_FALSE(decodeReplayInput(bad.bytes, read)) << bad.what;
    }
}

TEST(ReplayFile, EveryTruncationAndEveryFlippedByteIsRefused)
{
    const std::string bytes = encodeReplay(sampleReplay());
    // Starts at the empty file and stops one byte short of the whole one.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_NE(refusal(bytes.substr(0, size)), "") << size;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string garbled = bytes;
        // Flips a single bit, so even a change that still reads as a plausible value has to be
        // noticed.
        garbled[at] = static_cast<char>(garbled[at] ^ 0x10);
        EXPECT_NE(refusal(garbled), "") << at;
    }
}

TEST(ReplayFile, RefusalsSayWhatIsWrong)
{
    std::string otherVersion = encodeReplay(sampleReplay());
    // Nothing else in the bytes is adjusted to this change, yet the message must name the version
    // and not general damage.
    otherVersion[8] = 1; // the format that kept the devices' raw input
    EXPECT_EQ(refusal(otherVersion), "replay format version 1, this game reads version 2");
    EXPECT_EQ(refusal("GLIMREPX" + encodeReplay(sampleReplay()).substr(8)), "not a Glimmerdash replay");
    cReplay huge = sampleReplay();
    // The runs still add up to 200 frames, so the count has to be refused for its range before the
    // coverage of the runs is looked at.
    huge.frames = 5'000'000'000; // claims of billions of frames, with a valid CRC
    EXPECT_EQ(refusal(encodeReplay(huge)), "damaged replay: the frame count is out of range");
    cReplay gap = sampleReplay();
    // The runs now add up to 199 frames against a count of 200.
    gap.inputs.back().count -= 1;
    EXPECT_EQ(refusal(encodeReplay(gap)), "damaged replay: the input runs does not cover every frame");
    cReplay noEnd = sampleReplay();
    noEnd.checksums.pop_back();
    EXPECT_EQ(refusal(encodeReplay(noEnd)), "damaged replay: the checksums miss the last frame");
    cReplay badInput = sampleReplay();
    // Flag 0x08 announces keys; after the two button bytes come a count of 2 and the codes 5 and
    // 3. Accepting them would give the same keys a second form.
    badInput.inputs[0].input = std::string("\x08\x00\x00\x02\x05\x03", 6); // key codes out of order
    EXPECT_EQ(refusal(encodeReplay(badInput)), "damaged replay: an input is garbled");
    cReplay shortGhost = sampleReplay();
    shortGhost.ghost.pop_back();
    EXPECT_EQ(refusal(encodeReplay(shortGhost)), "damaged replay: the ghost does not cover every frame");
    cReplay farGhost = sampleReplay();
    farGhost.ghost[3].x = 5'000'000;
    EXPECT_EQ(refusal(encodeReplay(farGhost)), "damaged replay: a ghost pose is out of range");
}
