// Fingerprints of what a stage is made of, for replays: its level file's bytes and its stage table entry.
#pragma once

#include <cstdint>
#include <string>

struct cStageSetup;

std::uint64_t stageTableHash(const cStageSetup& stage);
// Of the level file as the game would load it; 0 when it cannot be read.
std::uint64_t levelFileHash(const std::string& file);
