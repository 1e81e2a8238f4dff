// Hashes over the stage tables' numbers and placements and the level files' bytes.
#include "game/stage_hash.h"

#include "game/replay_file.h"
#include "level/level_loader.h"
#include "level/stages.h"
#include "platform/whole_file.h"

#include <span>
#include <string_view>

namespace {

// Condenses a stage's definition and its level file into two separate 64-bit hashes.
// stageTableHash starts from the file name and threads one running value through the helpers,
// which append raw bytes to it, so the order of the calls is part of the result. levelFileHash
// reads the file under gLevelFolder and hashes its contents alone.
constexpr std::size_t kMaxLevelFileBytes = 16u << 20;

template <typename T>
std::uint64_t addBytes(std::uint64_t hash, const T& value)
{
    return hashBytes(std::string_view(reinterpret_cast<const char*>(&value), sizeof value), hash);
}

// Placements are plain 12-byte records without padding, so their bytes are their values.
template <typename T>
std::uint64_t addPlacements(std::uint64_t hash, std::span<const T> placements)
{
    // The count goes in first to mark where a list ends; without it, a record moved from the end
    // of one list to the start of the next would leave the same bytes.
    hash = addBytes(hash, placements.size());
    return hashBytes(std::string_view(reinterpret_cast<const char*>(placements.data()), placements.size_bytes()), hash);
}

} // namespace

std::uint64_t stageTableHash(const cStageSetup& stage)
{
    std::uint64_t hash = hashBytes(stage.file);
    for (const int value : {stage.runningState, stage.worldNumber, stage.levelNumber, stage.blockLimit})
        hash = addBytes(hash, value);
    hash = addBytes(hash, stage.timeLimitSeconds);
    // Two flags share one int: awardsLives alone gives 2, practice alone 1, both 3.
    hash = addBytes(hash, static_cast<int>(stage.awardsLives) * 2 + static_cast<int>(stage.practice));
    hash = addBytes(hash, static_cast<int>(stage.facts.icyGround));
    // -1 stands for no value, which keeps it distinct from 0 seconds.
    hash = addBytes(hash, stage.facts.quickRefillIdleSeconds.value_or(-1.0f));
    hash = addBytes(hash, static_cast<int>(stage.facts.arenaRules) * 2 + static_cast<int>(stage.facts.blockTool));
    hash = addPlacements(hash, stage.hints);
    hash = addPlacements(hash, stage.floors);
    hash = addPlacements(hash, stage.enemies);
    hash = addPlacements(hash, stage.powerUps);
    return addPlacements(hash, stage.bebos);
}

std::uint64_t levelFileHash(const std::string& file)
{
    std::string bytes, error;
    if (!readWholeFile(gLevelFolder + file, kMaxLevelFileBytes, bytes, error)) return 0;
    return hashBytes(bytes);
}
