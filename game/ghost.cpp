// The best run's crayon, loaded with its replay and drawn at 40 % alpha.
#include "game/ghost.h"

#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "game/run_timing.h"
#include "platform/animations.h"
#include "platform/textures.h"
#include "platform/world_offset.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

// Looks up the pose track of a stage's best replay, then draws one pose of it per frame, picked by
// the run clock. loadGhost fills gGhostStage and gTrack and drawGhost only reads them, so a load
// that found nothing usable leaves nothing to draw. In the other direction, ghostPoseOf turns a
// live player into such a pose. A pose names a look instead of an animation number; lookOf and
// animationOf translate between the two through the player's own animation numbers.
bool gShowGhost = false;

namespace {

constexpr tColor kGhostColor = 0x66FFFFFF; // white at 40 % alpha: the crayon's own colours, see-through

int gGhostStage = -1;
std::vector<cGhostPose> gTrack;

// An image other than the four animations compared here counts as hidden, for which animationOf
// gives -1 and drawGhost draws nothing.
eGhostLook lookOf(const cPlayer& player)
{
    const int image = player.sprite->image;
    if (!player.sprite->visible) return eGhostLook::hidden;
    if (image == player.animDeath) return eGhostLook::death;
    if (image == player.animJump) return eGhostLook::jump;
    if (image == player.animRun) return eGhostLook::run;
    if (image == player.animIdle) return eGhostLook::idle;
    return eGhostLook::hidden;
}

int animationOf(const cPlayer& player, eGhostLook look)
{
    switch (look) {
    case eGhostLook::idle: return player.animIdle;
    case eGhostLook::run: return player.animRun;
    case eGhostLook::jump: return player.animJump;
    case eGhostLook::death: return player.animDeath;
    default: return -1;
    }
}

// Why the replay cannot give this stage's ghost; empty when it can.
std::string ghostRefusal(const cReplay& replay, int stage)
{
    if (replay.kind != eReplayKind::stage || replay.stage != stage)
        return std::string("not a replay of stage ") + stageName(stage);
    if (const std::string differs = levelsDiffer(replay); !differs.empty()) return differs;
    if (replay.ghost.empty()) return "it holds no ghost";
    return {};
}

// The best replay in memory (this session's), else in the records folder: false when there is none, true with
// `error` set when the file could not be read.
bool findBestReplay(const std::string& name, cReplay& replay, std::string& error)
{
    if (gRecorder != nullptr) {
        if (const cReplay* kept = gRecorder->keptReplay(name)) {
            replay = *kept;
            return true;
        }
    }
    const std::string folder = recordsFolder();
    std::error_code missing;
    if (folder.empty() || !std::filesystem::exists(folder + name, missing)) return false;
    // A failure without an error text counts as no replay; one with a text returns true, so that
    // loadGhost goes on to print it.
    return loadReplay(folder + name, replay, error) || !error.empty();
}

} // namespace

cGhostPose ghostPoseOf(const cPlayer& player)
{
    const cSprite& sprite = *player.sprite;
    // Capped before the cast, since narrowing to eight bits would wrap: frame 256 would become 0.
    const auto frame = static_cast<std::uint8_t>(std::min<unsigned>(sprite.animState.frame, kMaxGhostAnimationFrame));
    return {static_cast<int>(sprite.x), static_cast<int>(sprite.y), lookOf(player), frame, sprite.flip};
}

void loadGhost(int stage)
{
    // Reset ahead of the early returns, so that an earlier stage's track does not stay behind when
    // ghosts are off or the replay is refused.
    gGhostStage = -1;
    gTrack.clear();
    if (!gShowGhost) return;
    const std::string name = bestStageReplayName(stage);
    cReplay replay;
    std::string error;
    if (!findBestReplay(name, replay, error)) return;
    if (error.empty()) error = ghostRefusal(replay, stage);
    if (!error.empty()) {
        std::fprintf(stderr, "Ghost of %s not shown: %s: %s\n", stageName(stage), name.c_str(), error.c_str());
        return;
    }
    gGhostStage = stage;
    gTrack = std::move(replay.ghost);
}

void drawGhost(const cGame& game)
{
    if (gTrack.empty() || stageOfState(game.state) != gGhostStage || game.player1 == nullptr ||
        !gRunClock.attemptRunning())
        return;
    // A count of 1 gives pose 0, and a track of 300 poses is last drawn at count 300, with index
    // 299. A count of 0 gives -1 and draws nothing.
    const std::int64_t frame = gRunClock.attemptTime().frames - 1; // the frame its update has just run
    if (frame < 0 || frame >= static_cast<std::int64_t>(gTrack.size())) return;
    const cGhostPose& pose = gTrack[static_cast<std::size_t>(frame)];
    const int animation = animationOf(*game.player1, pose.look);
    if (animation < 0) return;
    const cAnimation& frames = gAnimations->getAnimation(static_cast<unsigned>(animation));
    if (frames.frames.empty()) return;
    // Clamped to the animation's length: pose frame 7 in an animation of 5 images takes index 4.
    // An empty list has to return before this, because its size() - 1 would wrap.
    const unsigned image = frames.frames[std::min<std::size_t>(pose.frame, frames.frames.size() - 1)];
    gTextures->drawImage(image, pose.x - gWorldOffset->x, pose.y - gWorldOffset->y, kGhostColor, 0.0f, 1.0f, 1.0f,
                         pose.flip);
}

const char* ghostSwitchLabel() { return gShowGhost ? "Ghost: On" : "Ghost: Off"; }
