// A replay: everything needed to play a recorded run again and to prove it plays the same. Held in memory
// as runs of identical frames, written as a small binary file:
//
//   magic "GLIMREPL", format version (u16), game version, counter frequency, what was recorded (a stage or
//   the whole game), the game's values at the first frame, every level file and stage table touched with
//   their hashes, the frame count, the random seeds and the frames they were planted at, the input runs (the
//   input as the game read it after the control table), the time-step runs (each step as its change from the
//   run before), the state checksums (every 60 frames and at the end), the crayon's track for its ghost (a
//   stage's replay; none in others), and a CRC-32 of all before it.
//
// Numbers are LEB128 varints (zig-zag for signed ones) except the version, the hashes and the CRC, which
// are little-endian fixed width. The reader checks every count against hard limits before it trusts it.
#pragma once

#include "platform/frame_input.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint16_t kReplayFormatVersion = 2;           // 1 kept the devices' raw input
constexpr std::int64_t kMaxReplayFrames = 60 * 60 * 60 * 4; // four hours at 60 frames per second
constexpr std::size_t kMaxReplayBytes = 16u << 20;
constexpr int kReplayChecksumInterval = 60; // frames

// A stage attempt, a whole game, or a session of the simulation runner from its first frame.
enum class eReplayKind : std::uint8_t { stage, game, session };

// The game as the recording found it on its first frame (the enter frame of its first stage).
struct cReplayStart {
    int state = 0; // an enter state
    int score = 0;
    int lives = 0;
    int livesAwarded = 0;
    int cursorX = 0;
    int cursorY = 0;
    std::string inputBefore; // the frame before's input, encoded: what is already held is no new press
    bool operator==(const cReplayStart&) const = default;
};

struct cReplayLevel {
    std::string file;
    std::uint64_t fileHash = 0;
    std::uint64_t stageHash = 0; // of the stage table entry that placed the level's objects
    bool operator==(const cReplayLevel&) const = default;
};

struct cReplaySeed {
    std::int64_t frame = 0;
    std::uint32_t seed = 0;
    bool operator==(const cReplaySeed&) const = default;
};

// `count` frames in a row that read the same input (in its encoded form, see encodeReplayInput).
struct cReplayInputRun {
    std::int64_t count = 0;
    std::string input;
    bool operator==(const cReplayInputRun&) const = default;
};

// `count` frames in a row with the same time step and load time, in counter ticks: the step is the time the
// frame's entities moved by, the load the time its enter step took before the step was measured.
struct cReplayTimeRun {
    std::int64_t count = 0;
    std::int64_t step = 0;
    std::int64_t load = 0;
    bool operator==(const cReplayTimeRun&) const = default;
};

struct cReplayChecksum {
    std::int64_t frame = 0;
    std::uint32_t value = 0;
    bool operator==(const cReplayChecksum&) const = default;
};

// Which of the crayon's animations a ghost frame shows.
enum class eGhostLook : std::uint8_t { hidden, idle, run, jump, death };
constexpr int kGhostLooks = 5;
constexpr int kMaxGhostAnimationFrame = 15;

// Where the crayon was and how it looked at the end of one frame: its picture's top-left corner in level
// pixels, the animation and its frame, and whether it faced left.
struct cGhostPose {
    int x = 0;
    int y = 0;
    eGhostLook look = eGhostLook::hidden;
    std::uint8_t frame = 0;
    bool flip = false;
    bool operator==(const cGhostPose&) const = default;
};

struct cReplay {
    std::string gameVersion;
    std::int64_t frequency = 1; // counter ticks per second where it was recorded
    eReplayKind kind = eReplayKind::stage;
    int stage = 0; // the first stage played
    cReplayStart start;
    std::vector<cReplayLevel> levels;
    std::vector<cReplaySeed> seeds;
    std::int64_t frames = 0;
    std::vector<cReplayInputRun> inputs;
    std::vector<cReplayTimeRun> times;
    std::vector<cReplayChecksum> checksums;
    std::vector<cGhostPose> ghost; // one pose per frame, or none
    bool operator==(const cReplay&) const = default;

    // Appends one frame, extending the last run when it is the same.
    void addFrame(const std::string& input, std::int64_t step, std::int64_t load);
};

// One frame's input as the game read it, in a compact form; decoding refuses what encoding cannot make.
std::string encodeReplayInput(const cFrameInput& input);
bool decodeReplayInput(std::string_view bytes, cFrameInput& input);

std::string encodeReplay(const cReplay& replay);
// False with a message naming the first problem; `replay` is then unspecified.
bool decodeReplay(std::string_view bytes, cReplay& replay, std::string& error);

bool saveReplay(const std::string& path, const cReplay& replay, std::string& error);
bool loadReplay(const std::string& path, cReplay& replay, std::string& error);

// FNV-1a, 64 bits: the level files' and stage tables' fingerprints.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);
