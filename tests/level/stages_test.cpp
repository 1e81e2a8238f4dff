// Stage set-ups: what each stage places and sets, the practice reset, and the arena.
#include "app/timer_ex.h"
#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/enemy.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/collectible.h"
#include "level/floor.h"
#include "level/hint.h"
#include "level/trigger.h"
#include "platform/graphics.h"
#include "tests/level/level_fixture.h"

namespace {

using StageSetup = LevelTest;

// The list itself holds the position of the walk, since next() takes no argument. Do not start
// another walk over the same T inside this loop, or the two would share that position and the
// count would be wrong.
template <class T>
int instances()
{
    int n = 0;
    for (T* item = cAutoList<T>::first(); item; item = cAutoList<T>::next()) ++n;
    return n;
}

// The rows run one after another in the same game with no teardown between them, so the exact
// counts also show that a set-up clears away the objects of the stage before it.
TEST_F(StageSetup, EachStagePlacesItsObjectsAndSetsItsValues)
{
    struct Case {
        const cStageSetup* stage;
        const char* file;
        int state, world, level;
        float seconds;
        int blocks, hints, floors, enemies, triggers, bebos;
    };
    // clang-format off
    const Case cases[] = {
        // stage         file                 state           world level time blocks hints floors
        //                                                                                  enemies triggers bebos
        {&kPracticeStage, "tutorial.qmtl",    kStatePractice,    0, 0, 350, 40,  5, 0, 3,  1, 3},
        {&kStage1,        "level1final.qmtl", kStateStage1,      1, 1, 254, 50,  3, 0, 10, 3, 4},
        {&kBonusStage2,   "level1bonus.qmtl", kStateBonusStage2, 2, 0, 254, 100, 0, 2, 11, 5, 0},
        {&kStage2,        "level2fin.qmtl",   kStateStage2,      2, 1, 254, 100, 3, 2, 42, 6, 6},
        {&kBonusStage3,   "level2bonus.qmtl", kStateBonusStage3, 3, 0, 254, 100, 0, 0, 13, 3, 0},
        {&kStage3,        "level4fin3.qmtl",  kStateStage3,      3, 1, 404, 200, 1, 0, 17, 5, 8},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The file has to be in the level folder before the set-up reads it. If the state is then
        // not the stage's own, ASSERT ends the test, because the values below would belong to some
        // other state.
        provideLevel(c.file);
        setupSingleStage(*gGame, *c.stage);
        ASSERT_EQ(gGame->state, c.state) << c.file;
        EXPECT_EQ(gGame->worldNumber, c.world) << c.file;
        EXPECT_EQ(gGame->levelNumber, c.level) << c.file;
        EXPECT_FLOAT_EQ(gGame->countdown->getDuration(), c.seconds) << c.file;
        EXPECT_EQ(gGame->blockTool->limit, c.blocks) << c.file;
        EXPECT_EQ(gGame->blockTool->used, 0) << c.file;
        EXPECT_EQ(instances<cHint>(), c.hints) << c.file;
        EXPECT_EQ(instances<cFloor>(), c.floors) << c.file;
        EXPECT_EQ(instances<cEnemy>(), c.enemies) << c.file;
        EXPECT_EQ(instances<cTrigger>(), c.triggers) << c.file;
        EXPECT_EQ(gGame->bebosTotal, c.bebos) << c.file;
        // With no bebos to find, all of them count as collected from the start: kBonusStage2 has 0
        // and answers true, while kStage1 has 4 and answers false straight after its set-up.
        EXPECT_EQ(gGame->allBebosCollected(), c.bebos == 0) << c.file << ": a bonus exit works at once";
        EXPECT_EQ(gGame->pointsBank, 0) << c.file;
        // ASSERT rather than EXPECT, because the next check dereferences player1.
        ASSERT_NE(gGame->player1, nullptr) << c.file;
        EXPECT_EQ(gGame->player1->sprite->x, 64.0f) << c.file;
    }
}

// The rules the moving things read come with the set-up: ice, the quick refill, the arena, the block tool.
TEST_F(StageSetup, EachSetUpStatesItsStagesFacts)
{
    struct Case {
        const cStageSetup* stage; // null: the arena
        const char* file;
        eIcyGround icy;
        float quickRefill; // 0: none
        bool arena, blockTool;
    };
    // clang-format off
    const Case cases[] = {
        {&kPracticeStage, "tutorial.qmtl",    eIcyGround::none,       0.5f, false, true},
        {&kStage1,        "level1final.qmtl", eIcyGround::none,       0.0f, false, true},
        {&kBonusStage2,   "level1bonus.qmtl", eIcyGround::none,       0.0f, false, false},
        {&kStage2,        "level2fin.qmtl",   eIcyGround::none,       0.0f, false, true},
        {&kBonusStage3,   "level2bonus.qmtl", eIcyGround::everyone,   0.0f, false, false},
        {&kStage3,        "level4fin3.qmtl",  eIcyGround::playerOnly, 0.0f, false, true},
        {nullptr,         "multilevel.qmtl",  eIcyGround::none,       0.0f, true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        provideLevel(c.file);
        // The arena has no cStageSetup to pass, so it goes through its own method, but both ways
        // fill the same stageFacts. Its row comes last, right after a stage with ice and a block
        // tool, so it also shows that the facts of an earlier stage are replaced.
        if (c.stage != nullptr)
            setupSingleStage(*gGame, *c.stage);
        else
            gGame->setupArena();
        const cStageFacts& facts = gGame->stageFacts;
        EXPECT_EQ(facts.icyGround, c.icy) << c.file;
        // An empty optional reads as 0 here, which is how the table writes "none". The practice
        // stage's 0.5 can be compared exactly because a float holds it without rounding.
        EXPECT_EQ(facts.quickRefillIdleSeconds.value_or(0.0f), c.quickRefill) << c.file;
        EXPECT_EQ(facts.arenaRules, c.arena) << c.file;
        EXPECT_EQ(facts.blockTool, c.blockTool) << c.file;
    }
}

// The chalks are found by their place in the list, so this test depends on the order in which the
// set-up creates its enemies. Enemies added after the chalks would move them away from the indices
// 36 to 41.
TEST_F(StageSetup, Stage2EndsWithSixChalksInARow)
{
    provideLevel("level2fin.qmtl");
    setupSingleStage(*gGame, kStage2);
    std::vector<cEnemy*> enemies;
    for (cEnemy* enemy = cAutoList<cEnemy>::first(); enemy; enemy = cAutoList<cEnemy>::next()) enemies.push_back(enemy);
    // Guards the indexing below, whose highest index is 36 + 5 = 41.
    ASSERT_EQ(enemies.size(), 42u);
    for (int i = 0; i < 6; ++i) {
        const cEnemy* chalk = enemies[static_cast<std::size_t>(36 + i)];
        // The chalks stand 96 px apart, and each sprite lies 50 px left of and above its point in
        // the row. The first has x = 5312 - 50 = 5262, the sixth has x = 5312 + 480 - 50 = 5742,
        // and all have y = 14.
        EXPECT_FLOAT_EQ(chalk->sprite->x, 5312.0f + 96.0f * i - 50.0f) << i;
        EXPECT_FLOAT_EQ(chalk->sprite->y, 64.0f - 50.0f) << i;
    }
}

TEST_F(StageSetup, OnlyThePracticeStageResetsLivesAndScore)
{
    provideLevel("tutorial.qmtl");
    provideLevel("level1final.qmtl");
    // None of these values equals what the practice stage resets to (3, 0 and 0), so a value that
    // was kept and one that was reset cannot be confused. Stage 1 runs first because the practice
    // stage wipes the values.
    gGame->lives = 1;
    gGame->score = 2500;
    gGame->livesAwarded = 2;
    setupSingleStage(*gGame, kStage1);
    EXPECT_EQ(gGame->lives, 1);
    EXPECT_EQ(gGame->score, 2500);
    setupSingleStage(*gGame, kPracticeStage);
    EXPECT_EQ(gGame->lives, 3);
    EXPECT_EQ(gGame->score, 0);
    EXPECT_EQ(gGame->livesAwarded, 0);
}

// The 2100 points are worth two lives and none has been handed out yet, so lives goes from 2 to 4.
// livesAwarded rises by the same two, which keeps a count of the lives already given for the
// score.
TEST_F(StageSetup, BonusAndLaterStagesHandOutTheLivesBankedPointsEarned)
{
    provideLevel("level1bonus.qmtl");
    gGame->lives = 2;
    gGame->score = 2100;
    gGame->livesAwarded = 0;
    setupSingleStage(*gGame, kBonusStage2);
    EXPECT_EQ(gGame->lives, 4);
    EXPECT_EQ(gGame->livesAwarded, 2);
}

// The second set-up runs directly on top of the first. If anything were left over, the counts
// would double to 20 enemies, 6 triggers and 8 bebos.
TEST_F(StageSetup, RestartingAStageBuildsItAfresh)
{
    provideLevel("level1final.qmtl");
    setupSingleStage(*gGame, kStage1);
    setupSingleStage(*gGame, kStage1);
    EXPECT_EQ(instances<cEnemy>(), 10);
    EXPECT_EQ(instances<cTrigger>(), 3);
    EXPECT_EQ(gGame->bebosTotal, 4);
}

// A bonus stage leads to the normal stage of the same number, and kStage1 leads straight to stage
// 2 without passing through kBonusStage2.
TEST_F(StageSetup, TheExitLeadsToTheNextStageAndTheLastOneWinsTheGame)
{
    struct Case {
        const cStageSetup* stage;
        int leadsTo;
    };
    // clang-format off
    const Case cases[] = {
        {&kPracticeStage, kStateEnterStage1}, {&kStage1, kStateEnterStage2}, {&kBonusStage2, kStateEnterStage2},
        {&kStage2,        kStateEnterStage3}, {&kBonusStage3, kStateEnterStage3}, {&kStage3, kStateEnterWin},
    };
    // clang-format on
    for (const Case& c : cases) {
        provideLevel(c.stage->file);
        setupSingleStage(*gGame, *c.stage);
        // The exit has to be the first trigger in the list. Its callback is called directly, with
        // no player in the trigger and no bebos collected, so this checks where the exit leads and
        // not when it fires.
        cTrigger::first()->callback();
        EXPECT_EQ(gGame->state, c.leadsTo) << c.stage->file;
    }
}

TEST_F(StageSetup, AMissingLevelFileLeadsToAWholeTitleMenuToStartAgainFrom)
{
    // Only the fixture room is in the level folder: stage 1's and the arena's files are missing.
    for (int enterState : {kStateEnterStage1, kStateEnterArena}) {
        gGame->state = enterState;
        runFrames(2);
        // The checks below are about the title menu, so there is no point in going on from another
        // state.
        ASSERT_EQ(gGame->state, kStateTitle) << enterState;
        EXPECT_EQ(gGUI->getButtons().size(), 6u) << enterState; // the rules' five and Records
        EXPECT_NE(gGame->music, kNoSound) << enterState;
        EXPECT_GT(gGraphics->particleEffects->size(), 0u) << enterState << ": the fireworks";
        // The mouse moves onto the button one frame before the click, so that the cursor is
        // already there when the button goes down. Frame numbers count on through the test, hence
        // nextFrame() instead of fixed numbers.
        const std::string play =
            std::to_string(nextFrame()) + " mouse 600 330\n" + std::to_string(nextFrame() + 1) + " button 0\n";
        script(play.c_str());
        // Two frames play the script and two more let the click take effect.
        runFrames(4);
        EXPECT_EQ(gGame->state, kStatePrompt) << enterState << ": \"Play!\" works";
    }
}

TEST_F(StageSetup, TheArenaHasTwoCrayonsOfTheirClassesAndNoTimeLimit)
{
    provideLevel("multilevel.qmtl");
    gGame->setupArena();
    ASSERT_EQ(gGame->state, kStateArena);
    ASSERT_NE(gGame->player2, nullptr);
    struct Expected {
        tColor colour;
        float mass, acceleration;
    };
    // Indexed by arenaClass. The test does not fix which class a player gets, so it looks up the
    // expected values by the class it finds; the lighter the class, the faster it accelerates.
    const Expected classes[] = {{colorRed, 2.0f, 0.015f}, {colorGreen, 1.0f, 0.02f}, {colorBlue, 0.75f, 0.04f}};
    for (cPlayer* player : {gGame->player1, gGame->player2}) {
        // These bounds protect the lookup in the three-entry table below.
        ASSERT_GE(player->arenaClass, 0);
        ASSERT_LT(player->arenaClass, 3);
        const Expected& e = classes[player->arenaClass];
        EXPECT_EQ(player->sprite->getColor(), e.colour);
        EXPECT_FLOAT_EQ(player->mass, e.mass);
        EXPECT_FLOAT_EQ(player->acceleration, e.acceleration);
    }
    // The two start 64 px either side of x = 800, and the right-hand one is mirrored.
    EXPECT_FLOAT_EQ(gGame->player1->sprite->x, 736.0f);
    EXPECT_FLOAT_EQ(gGame->player2->sprite->x, 864.0f);
    EXPECT_TRUE(gGame->player2->sprite->flip);
    gGame->afterEnter();
    gGame->countdown->restart(0.0f); // even an expired clock does not end a match
    runFrames(10);
    EXPECT_FALSE(gGame->player1->isDead());
    EXPECT_FALSE(gGame->player2->isDead());
}

} // namespace
