// Replay playback, frame by frame.
#include "game/replay_player.h"

#include "game/game.h"
#include "game/state_checksum.h"
#include "game/stage_hash.h"
#include "level/stages.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text_layout.h"

#include <cstdlib>

cReplayPlayer* gReplayPlayer = nullptr;

namespace {

constexpr destRect kReplayMarkArea = {8, 560, 108, 590}; // bottom left, clear of the HUD and the stage notice
constexpr tColor kReplayMarkBackColor = 0xD0000000;
constexpr unsigned kReplayMarkFont = 0; // the built-in font: loaded on every screen

// Steps by two to visit the enter states alone. Null when no stage uses the file, which
// levelsDiffer reports as a difference.
const cStageSetup* stageUsingFile(const std::string& file)
{
    for (int state = kStateEnterPractice; state <= kStateEnterStage3; state += 2)
        if (const cStageSetup* setup = stageSetupOfState(state); setup && file == setup->file) return setup;
    return nullptr;
}

} // namespace

cReplayPlayer::cReplayPlayer(cReplay recorded) : replay(std::move(recorded)) {}

// Gives the first reason not to play the replay, or an empty string. The clocks must agree because
// steps and loads are stored in raw ticks.
std::string cReplayPlayer::refusal() const
{
    if (replay.gameVersion != GLIMMERDASH_VERSION)
        return "recorded by Glimmerdash " + replay.gameVersion + ", this is " + GLIMMERDASH_VERSION;
    if (replay.frequency != counterFrequency())
        return "recorded with a clock of " + std::to_string(replay.frequency) + " ticks a second, this one has " +
               std::to_string(counterFrequency());
    return levelsDiffer(replay);
}

// Compares both the stage table entry and the level file, since either can change what the run
// meets. Empty when all match.
std::string levelsDiffer(const cReplay& replay)
{
    for (const cReplayLevel& level : replay.levels) {
        const cStageSetup* setup = stageUsingFile(level.file);
        if (setup == nullptr || stageTableHash(*setup) != level.stageHash)
            return "the stage of " + level.file + " differs from the one recorded";
        if (levelFileHash(level.file) != level.fileHash)
            return "the level file " + level.file + " differs from the one recorded";
    }
    return {};
}

// Puts back the recorded values and loads the first input and time run. Needs a replay with at
// least one frame, which decodeReplay ensures.
void cReplayPlayer::start(cGame& game)
{
    const cReplayStart& begin = replay.start;
    game.state = begin.state;
    game.score = begin.score;
    game.lives = begin.lives;
    game.livesAwarded = begin.livesAwarded;
    gInput->cursorX = static_cast<std::int16_t>(begin.cursorX);
    gInput->cursorY = static_cast<std::int16_t>(begin.cursorY);
    // The frame before's actions and buttons become the input layer's previous frame: held is no new press.
    cFrameInput before;
    decodeReplayInput(begin.inputBefore, before);
    gInput->actions = before.actions;
    for (std::size_t button = 0; button < static_cast<std::size_t>(kMouseButtons); ++button)
        gInput->mouseState.buttons[button] = (before.buttons >> button & 1u) != 0 ? kKeyDown : 0;
    inputLeft = replay.inputs.front().count;
    timeLeft = replay.times.front().count;
    decodeReplayInput(replay.inputs.front().input, current);
}

// The devices still count for one key: Escape leaves the replay.
void cReplayPlayer::read(cFrameInput& input)
{
    // Hands out the recorded input; what the devices say is read into a separate snapshot and does
    // not reach the game.
    input = current;
    cInputSnapshot devices;
    if (gInput->device && gInput->device->read(devices) &&
        ((devices.keys[kKeyEscape] & kKeyDown) != 0 || devices.keysPressed[kKeyEscape]))
        quitGame();
}

void drawReplayMark()
{
    gGraphics->drawQuad(nullptr, uvRect{}, kReplayMarkArea, kReplayMarkBackColor, 0.0f, false);
    gFonts->drawTextInRect(kReplayMarkFont, "REPLAY", &kReplayMarkArea, colorWhite, kTextCentre);
}

// Builds a clock from the recording: the real counter is read at frame 0 only, whose step counts
// as 0. After that, a frame that ended at 1000 with a step of 16 gives 1016, however long it
// really took.
std::int64_t cReplayPlayer::frameStart()
{
    if (frame == 0) previousFrameEnd = unheldCounterNow();
    frameTime = previousFrameEnd + (frame == 0 ? 0 : replay.times[timeRun].step);
    previousFrameEnd = frameTime;
    return frameTime;
}

// The load also takes its recorded length, and the next step is counted from its end.
std::int64_t cReplayPlayer::loadEnd(std::int64_t loadStart)
{
    previousFrameEnd = loadStart + replay.times[timeRun].load;
    return previousFrameEnd;
}

// Moves through the list as its frames come up. One seed per call is enough, as the reader refuses
// two on one frame.
void cReplayPlayer::plantSeed()
{
    if (seedIndex < replay.seeds.size() && replay.seeds[seedIndex].frame == frame)
        seedRandom(replay.seeds[seedIndex++].seed);
}

// Closes the current frame: its checksum is compared before the frame number moves on, then the
// run counters advance to the next frame's input and time.
void cReplayPlayer::frameEnded(const cGame& game)
{
    if (finished()) return;
    if (checksumIndex < replay.checksums.size() && replay.checksums[checksumIndex].frame == frame) {
        // Keeps the first frame that differs; the ones after it usually follow from it. Playback
        // goes on.
        if (!differsAt && gameStateChecksum(game) != replay.checksums[checksumIndex].value) differsAt = frame;
        ++checksumIndex;
    }
    ++frame;
    // Must come before the counters below: the runs add up to exactly the frame count, so after
    // the last frame both would reach zero and index past their lists.
    if (finished()) {
        quitGame(); // the replay is over, and so is the program that plays it
        return;
    }
    // The input is decoded when a run begins and reused for its whole length. A run of 3 lasts
    // while the counter goes 3, 2, 1.
    if (--inputLeft == 0) {
        ++inputRun;
        inputLeft = replay.inputs[inputRun].count;
        decodeReplayInput(replay.inputs[inputRun].input, current);
    }
    if (--timeLeft == 0) {
        ++timeRun;
        timeLeft = replay.times[timeRun].count;
    }
}
