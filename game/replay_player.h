// Plays a replay: its input stands in for the devices, its frame times for the counter, its seeds are planted
// at their frames, and each of its checksums is compared with the state the frame left.
#pragma once

#include "game/replay_file.h"
#include "platform/clock.h"

#include <optional>
#include <string>

class cGame;

class cReplayPlayer : public cFrameInputSource, public cFrameTimeFeed {
public:
    explicit cReplayPlayer(cReplay recorded);

    // Empty when this game can play the replay: the same version, counter and level files. Otherwise says
    // which differs.
    std::string refusal() const;
    // Puts the game where the recording began; the next frame is the replay's first.
    void start(cGame& game);

    void read(cFrameInput& input) override;
    std::int64_t frameStart() override;
    std::int64_t loadEnd(std::int64_t loadStart) override;
    void plantSeed();                   // before the frame's enter step
    void frameEnded(const cGame& game); // after the last frame the program ends

    bool finished() const { return frame >= replay.frames; }
    // The first frame whose state differed from the recording's, if any.
    std::optional<std::int64_t> firstDifference() const { return differsAt; }
    const cReplay& recorded() const { return replay; }

private:
    cReplay replay;
    std::int64_t frame = 0;
    std::size_t inputRun = 0, timeRun = 0, seedIndex = 0, checksumIndex = 0;
    std::int64_t inputLeft = 0, timeLeft = 0;
    std::int64_t previousFrameEnd = 0;
    std::int64_t frameTime = 0;
    cFrameInput current;
    std::optional<std::int64_t> differsAt;
};

// Empty when every level file and stage table the replay names is this game's; otherwise which differs.
std::string levelsDiffer(const cReplay& replay);

// The small "REPLAY" mark over every frame of a replay.
void drawReplayMark();

// The replay being played, or null; while one plays no records or replays are written.
extern cReplayPlayer* gReplayPlayer;
