// The whole-game personal best as a LiveSplit split file: one segment per world, each with the split time of
// the fastest game and the best time that segment was ever played in.
#pragma once

#include "game/records.h"

#include <string>

std::string formatLiveSplitRun(const cRecordTable& table);
// "HH:MM:SS.fffffff", LiveSplit's time format.
std::string liveSplitTime(const cRunTime& time);
