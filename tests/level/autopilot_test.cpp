// Proof that the levels can be finished: the autopilot plays the real game, headless on the virtual
// clock, from a stage's start to the state its exit (or its black power-up) leads to. The arena ends a
// match and starts again.
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/stages.h"
#include "platform/input_source.h"
#include "platform/key_codes.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/autopilot_routes.h"
#include "tests/support/headless_game.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 60;

class Autopilot : public HeadlessGame {
protected:
    void fly(std::vector<cRoute> routes)
    {
        pilot = std::make_unique<cAutopilot>(std::move(routes));
        gInputSource = pilot.get();
    }

    // Runs frames until the game state becomes `wanted` (true) or the frame limit or a give-up (false).
    bool runUntilState(int wanted, int frameLimit)
    {
        for (frames = 0; frames < frameLimit; ++frames) {
            runFrames(1);
            if (gGame->state == wanted) return true;
            if (!pilot->failure().empty()) return false;
        }
        return false;
    }

    void report(const char* what)
    {
        std::cout << what << ": " << frames << " frames (" << frames / kFramesPerSecond << " s), score " << gGame->score
                  << ", points this level " << gGame->pointsBank << "\n";
    }

    std::unique_ptr<cAutopilot> pilot;
    int frames = 0;
};

struct StageCase {
    const char* testName;
    const cStageSetup* stage; // entered the game's own way, as its exits and warps enter it
    const cRoute* route;
    int leadsTo;
    int frameLimit;
};

// Names the case by its route in test listings instead of dumping its bytes.
void PrintTo(const StageCase& c, std::ostream* out) { *out << c.route->name; }

class StageProof : public Autopilot, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageProof, AutopilotFinishesTheStage)
{
    const StageCase& c = GetParam();
    fly({*c.route});
    startStage(*c.stage);
    const bool finished = runUntilState(c.leadsTo, c.frameLimit);
    report(c.route->name);
    EXPECT_TRUE(finished) << c.route->name << ": " << pilot->failure() << " (goals done: " << pilot->goalsDone()
                          << ", state " << gGame->state << ")";
}

const StageCase kStageCases[] = {
    {"Practice", &kPracticeStage, &kPracticeRoute, kStateEnterStage1, 350 * kFramesPerSecond},
    {"Stage1ByExit", &kStage1, &kStage1ExitRoute, kStateEnterStage2, 254 * kFramesPerSecond},
    {"Stage1ToBonus", &kStage1, &kStage1WarpRoute, kStateEnterBonusStage2, 254 * kFramesPerSecond},
    {"BonusStage2", &kBonusStage2, &kBonusStage2Route, kStateEnterStage2, 254 * kFramesPerSecond},
    {"Stage2ByExit", &kStage2, &kStage2ExitRoute, kStateEnterStage3, 254 * kFramesPerSecond},
    {"Stage2ToBonus", &kStage2, &kStage2WarpRoute, kStateEnterBonusStage3, 254 * kFramesPerSecond},
    {"BonusStage3", &kBonusStage3, &kBonusStage3Route, kStateEnterStage3, 254 * kFramesPerSecond},
    {"Stage3", &kStage3, &kStage3Route, kStateEnterWin, 404 * kFramesPerSecond},
};

std::string stageCaseName(const ::testing::TestParamInfo<StageCase>& info) { return info.param.testName; }

INSTANTIATE_TEST_SUITE_P(Levels, StageProof, ::testing::ValuesIn(kStageCases), stageCaseName);

// A picture that fails to load draws blank but must not change a single size the game plays with: the stage
// is played from a copy of the assets with that one file, which the stage reads, missing.
struct MissingPictureCase {
    const char* testName;
    const char* missing; // under assets/textures/
    const cStageSetup* stage;
    const cRoute* route;
    int leadsTo;
    int frameLimit;
};

void PrintTo(const MissingPictureCase& c, std::ostream* out) { *out << c.route->name << " without " << c.missing; }

class StageWithoutPicture : public Autopilot, public ::testing::WithParamInterface<MissingPictureCase> {
protected:
    void SetUp() override
    {
        home = std::filesystem::current_path();
        scratch = std::filesystem::temp_directory_path() / ("glimmerdash-missing-" + std::to_string(getpid()));
        mirrorAssetsWithout(std::filesystem::path("textures") / GetParam().missing);
        std::filesystem::current_path(scratch);
        Autopilot::SetUp();
    }

    void TearDown() override
    {
        Autopilot::TearDown();
        std::filesystem::current_path(home);
        std::filesystem::remove_all(scratch);
    }

private:
    // Links every asset file into scratch/assets except leftOut (relative to assets/).
    void mirrorAssetsWithout(const std::filesystem::path& leftOut)
    {
        const std::filesystem::path assets = home / "assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), assets);
            const std::filesystem::path copy = scratch / "assets" / relative;
            if (entry.is_directory())
                std::filesystem::create_directories(copy);
            else if (relative != leftOut)
                std::filesystem::create_symlink(entry.path(), copy);
        }
    }

    std::filesystem::path home;
    std::filesystem::path scratch;
};

TEST_P(StageWithoutPicture, AutopilotStillFinishesTheStage)
{
    const MissingPictureCase& c = GetParam();
    fly({*c.route});
    testing::internal::CaptureStderr();
    startStage(*c.stage);
    const bool finished = runUntilState(c.leadsTo, c.frameLimit);
    const std::string errors = testing::internal::GetCapturedStderr();
    report(c.testName);
    EXPECT_NE(errors.find(std::string(c.missing) + "\" cannot be read"), std::string::npos)
        << "the stage never asked for " << c.missing << "; errors: " << errors;
    EXPECT_TRUE(finished) << c.route->name << " without " << c.missing << ": " << pilot->failure()
                          << " (goals done: " << pilot->goalsDone() << ", state " << gGame->state << ")";
}

const MissingPictureCase kMissingPictureCases[] = {
    {"PracticeWithoutThePlayerSheet", "grey_sprite_sheet.png", &kPracticeStage, &kPracticeRoute, kStateEnterStage1,
     350 * kFramesPerSecond},
    {"BonusStage3WithoutItsTileset", "tiles_ice.png", &kBonusStage3, &kBonusStage3Route, kStateEnterStage3,
     254 * kFramesPerSecond},
    {"Stage3WithoutItsTileset", "tiles_glacier.png", &kStage3, &kStage3Route, kStateEnterWin, 404 * kFramesPerSecond},
};

std::string missingPictureCaseName(const ::testing::TestParamInfo<MissingPictureCase>& info)
{
    return info.param.testName;
}

INSTANTIATE_TEST_SUITE_P(MissingPictures, StageWithoutPicture, ::testing::ValuesIn(kMissingPictureCases),
                         missingPictureCaseName);

// One game from the splash screen to the win screen, through both bonus stages: the black power-ups
// of 1-1 and 2-1 lead there, and the bonus stages' exits lead on to 2-1 and 3-1.
TEST_F(Autopilot, WholeGameFromTheSplashToTheWinScreen)
{
    fly(wholeGameRoutes());
    gGame->state = kStateEnterSplash; // as the game starts
    std::vector<int> entered;
    constexpr int kFrameLimit = 20000;
    for (frames = 0; frames < kFrameLimit && gGame->state != kStateWin && pilot->failure().empty(); ++frames) {
        if (entered.empty() || entered.back() != gGame->state) entered.push_back(gGame->state);
        runFrames(1);
    }
    report("whole game");
    ASSERT_EQ(gGame->state, kStateWin) << pilot->failure();
    const std::vector<int> enterStates = [&] {
        std::vector<int> odd;
        for (int state : entered)
            if (state % 2 == 1) odd.push_back(state);
        return odd;
    }();
    EXPECT_EQ(enterStates,
              (std::vector<int>{kStateEnterSplash, kStateEnterTitle, kStateEnterPrompt, kStateEnterPractice,
                                kStateEnterStage1, kStateEnterBonusStage2, kStateEnterStage2, kStateEnterBonusStage3,
                                kStateEnterStage3, kStateEnterWin}));
}

// A stage's ice ends with it: in the frame its exit fires, the state written already rules, so the crayon that
// left on ice starts the next level on firm ground and runs at once instead of sliding up to speed.
struct FirmStartCase {
    const char* testName;
    const cStageSetup* stage;
    const cRoute* route;
    int leftFor;  // the enter state the route's exit writes
    tAction then; // how the next level is started from there; null: the exit starts it
    int nextLevel;
    int frameLimit;
};

void PrintTo(const FirmStartCase& c, std::ostream* out) { *out << c.testName; }

class FirmStart : public Autopilot, public ::testing::WithParamInterface<FirmStartCase> {};

TEST_P(FirmStart, RightHeldOverTheSwitchRunsAtOnce)
{
    const FirmStartCase& c = GetParam();
    fly({*c.route});
    startStage(*c.stage);
    ASSERT_TRUE(runUntilState(c.leftFor, c.frameLimit)) << pilot->failure();
    EXPECT_FALSE(gPhysics->slippery) << "landing in the exit's frame, under the state written, finds firm ground";
    gInputSource = &input;
    input.holdKey(1, 600, kKeyArrowRight);
    if (c.then) c.then();
    ASSERT_TRUE(runUntilState(c.nextLevel, 2));
    EXPECT_EQ(gGame->player1->velocityX, 1.0f) << "normal control runs at full speed from the first frame";
}

const FirmStartCase kFirmStartCases[] = {
    {"LastStageAfterTheIcyBonusStage", &kBonusStage3, &kBonusStage3Route, kStateEnterStage3, nullptr, kStateStage3,
     254 * kFramesPerSecond},
    {"PracticeAfterAWonGame", &kStage3, &kStage3Route, kStateEnterWin, startPractice, kStatePractice,
     404 * kFramesPerSecond},
};

std::string firmStartCaseName(const ::testing::TestParamInfo<FirmStartCase>& info) { return info.param.testName; }

INSTANTIATE_TEST_SUITE_P(Levels, FirmStart, ::testing::ValuesIn(kFirmStartCases), firmStartCaseName);

// The players stand still while the floor crumbles under them; when they fall the match starts again.
TEST_F(Autopilot, ArenaMatchEndsAndStartsAgain)
{
    fly({});
    startArena();
    runFrames(2);
    ASSERT_EQ(gGame->state, kStateArena);
    constexpr int kCollapseFrames = 70 * kFramesPerSecond; // eleven steps five seconds apart, then the fall
    EXPECT_TRUE(runUntilState(kStateEnterArena, kCollapseFrames));
    report("arena match");
}

} // namespace
