// Whole-game fixture for level tests: the level folder points at a temporary folder that holds the fixture
// levels under any name a set-up asks for, and a level can be entered through the real set-up code.
#pragma once

#include <filesystem>
#include <string>

#include "level/stages.h"
#include "tests/support/headless_game.h"

constexpr const char* kFixtureRoom = "fixture_room.qmtl"; // 640 x 480: walls, floor, a platform at row 10

class LevelTest : public HeadlessGame {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `fixture` (a file of tests/fixtures/levels/) readable as `name`.
    void provideLevel(const std::string& name, const std::string& fixture = kFixtureRoom);
    // Writes `text` as the level file `name`.
    void writeLevel(const std::string& name, const std::string& text);
    // Builds `file` like a stage 1-1 with nothing placed in it, then finishes the enter step as a frame would.
    void enterBareLevel(const char* file = kFixtureRoom, float timeLimitSeconds = 999.0f);
    // Runs frames one at a time until the game's state changes; how many ran (limit + 1 when it did not).
    int framesUntilStateChanges(int limit);
    // The frame number the next runFrames call starts with, for scripting input.
    int nextFrame() const { return input.framesRead() + 1; }

    std::filesystem::path folder;

private:
    std::string previousFolder;
};
