// Personal bests: the fastest time and highest score of each stage and of the whole game, the splits of the
// fastest game and the best time of each of its segments. Runs with an assist on are kept apart. Kept as
// key=value lines beside the settings, read leniently and written atomically like them.
#pragma once

#include "game/run_clock.h"

#include <istream>
#include <optional>
#include <string>

struct cBest {
    std::optional<cRunTime> time;
    std::optional<int> score;
};

struct cRecordTable {
    std::array<cBest, kStageCount> stages{};
    cBest game;
    std::array<std::optional<cRunTime>, kSegmentCount> bestGameSplits{}; // of the fastest game
    std::array<std::optional<cRunTime>, kSegmentCount> bestSegments{};   // each segment's fastest, any game
};

struct cRecords {
    cRecordTable plain;
    cRecordTable assisted;

    cRecordTable& table(bool isAssisted) { return isAssisted ? assisted : plain; }
    const cRecordTable& table(bool isAssisted) const { return isAssisted ? assisted : plain; }
};

// What a finished run beat.
struct cNewBests {
    bool time = false;
    bool score = false;
};

cNewBests recordStage(cRecordTable& table, const cStageResult& result);
// The game's splits also give its segments, each of which may beat the best of that segment.
cNewBests recordGame(cRecordTable& table, const cGameResult& result);

// Problems are described in note (empty when none); a file that is not a records file gives the defaults.
cRecords parseRecords(std::istream& text, std::string& note);
std::string formatRecords(const cRecords& records);
// A missing file gives the defaults quietly; a damaged or foreign one the defaults for what could not be
// read and one line on standard error.
cRecords loadRecords(const std::string& path);
// False with a line on standard error when the file could not be written; the old file then stays.
bool saveRecords(const std::string& path, const cRecords& records);

// Where the records are kept; empty (tests, the simulation runner) means they live only in memory.
extern std::string gRecordsPath;
extern cRecords gRecords;
