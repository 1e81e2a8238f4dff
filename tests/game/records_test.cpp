// Personal bests: what beats a record, the records file read leniently and written atomically, and the
// frame-exact timer's stage attempts and whole game.
#include "game/records.h"
#include "game/run_clock.h"
#include "game/game.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

cRecords parseText(const std::string& text, std::string& note)
{
    std::istringstream in(text);
    return parseRecords(in, note);
}

// Gives each frame 1000 ticks, so a time with more frames also has more ticks: frames(600) is 600
// frames and 600000 ticks.
cRunTime frames(std::int64_t count) { return {count, count * 1000}; }

// Takes the length of each segment, while the splits count from the start of the game: gameOf(100,
// 500, 900, 800) has splits at 100, 600, 1500 and 2300 frames.
cGameResult gameOf(std::int64_t practice, std::int64_t world1, std::int64_t world2, std::int64_t world3)
{
    cGameResult game;
    game.splits = {frames(practice), frames(practice + world1), frames(practice + world1 + world2),
                   frames(practice + world1 + world2 + world3)};
    game.time = *game.splits.back();
    game.score = 5000;
    return game;
}

} // namespace

TEST(Records, AStageBestIsBeatenByLessTimeOrMorePointsSeparately)
{
    cRecordTable table;
    const cNewBests first = recordStage(table, {kStage1Id, frames(600), 1000});
    EXPECT_TRUE(first.time && first.score);
    const cNewBests slowerRicher = recordStage(table, {kStage1Id, frames(700), 1500});
    EXPECT_FALSE(slowerRicher.time);
    EXPECT_TRUE(slowerRicher.score);
    // Equal to the best time of the first run and the best score of the second: a tie is no new
    // best.
    const cNewBests tie = recordStage(table, {kStage1Id, frames(600), 1500});
    EXPECT_FALSE(tie.time || tie.score);
    EXPECT_EQ(table.stages[kStage1Id].time, frames(600));
    EXPECT_EQ(table.stages[kStage1Id].score, 1500);
}

TEST(Records, AGameKeepsTheFastestGamesSplitsAndEachSegmentsBestFromAnyGame)
{
    cRecordTable table;
    recordGame(table, gameOf(100, 500, 900, 800));
    // The splits here are 100, 500, 1700 and 2500, against a total of 2300 for the first game.
    // World 1 took 400 frames instead of 500 and replaces its segment; world 2 took 1200, so its
    // 900 stays.
    const cNewBests slower = recordGame(table, gameOf(100, 400, 1200, 800)); // world 1 quicker, game slower
    EXPECT_FALSE(slower.time);
    EXPECT_EQ(table.game.time, frames(2300));
    EXPECT_EQ(table.bestGameSplits[kWorld1Segment], frames(600)); // still the fastest game's
    EXPECT_EQ(table.bestSegments[kWorld1Segment], frames(400));
    EXPECT_EQ(table.bestSegments[kWorld2Segment], frames(900));
}

TEST(Records, TheFileKeepsEveryRecordAndTheAssistedApart)
{
    cRecords saved;
    recordStage(saved.plain, {kStage3Id, frames(3000), 3980});
    recordGame(saved.plain, gameOf(0, 700, 900, 800));
    recordStage(saved.assisted, {kStage1Id, frames(500), 100});
    std::string note;
    const cRecords read = parseText(formatRecords(saved), note);
    EXPECT_EQ(note, "");
    EXPECT_EQ(read.plain.stages[kStage3Id].time, frames(3000));
    EXPECT_EQ(read.plain.stages[kStage3Id].score, 3980);
    EXPECT_EQ(read.plain.game.time, frames(2400));
    EXPECT_EQ(read.plain.bestGameSplits, saved.plain.bestGameSplits);
    EXPECT_EQ(read.plain.bestSegments, saved.plain.bestSegments);
    // Stage 1-1 was recorded only among the assisted, so a time here would mean that the two
    // tables had been mixed.
    EXPECT_FALSE(read.plain.stages[kStage1Id].time);
    EXPECT_EQ(read.assisted.stages[kStage1Id].time, frames(500));
}

TEST(Records, DamagedOrForeignTextGivesDefaultsWithANote)
{
    struct cCase {
        const char* text;
        const char* note;
        bool keeps11; // the good 1-1 line still counts
    };
    const cCase cases[] = {
        {"", "not a records file, the records start empty", false},
        {"music_volume=0.5\n1-1.score=10\n", "not a records file, the records start empty", false},
        {"# Glimmerdash records\n1-1.score=10\n1-1.time=-5 3\n", "line 3 not understood, its record starts empty",
         true},
        {"# Glimmerdash records\n9-9.time=1 1\n1-1.score=10\n", "line 2 not understood, its record starts empty", true},
        {"# Glimmerdash records\ngame.split.world9=1 1\n1-1.score=10\n",
         "line 2 not understood, its record starts empty", true},
        {"# Glimmerdash records\n1-1.score=99999999999999999999\n1-1.score=10\n",
         "line 2 not understood, its record starts empty", true},
    };
    for (const cCase& c : cases) {
        std::string note;
        const cRecords read = parseText(c.text, note);
        EXPECT_EQ(note, c.note) << c.text;
        EXPECT_EQ(read.plain.stages[kStage1Id].score.has_value(), c.keeps11) << c.text;
    }
}

TEST(Records, TicksOfAnotherCounterFrequencyAreConverted)
{
    std::string note;
    // The file's counter makes 1000 ticks a second, so 1500 ticks are 1.5 s whatever the frequency
    // of the counter here; the 60 is the number of frames.
    const std::string text = "# Glimmerdash records\nfrequency=1000\n1-1.time=60 1500\n"; // 1.5 s
    const cRecords read = parseText(text, note);
    ASSERT_TRUE(read.plain.stages[kStage1Id].time);
    EXPECT_DOUBLE_EQ(read.plain.stages[kStage1Id].time->seconds(), 1.5);
}

TEST(Records, SavingReplacesTheFileWholeMakesItsFolderAndAMissingFileGivesNoRecords)
{
    const auto folder = std::filesystem::path(::testing::TempDir()) / "glimmerdash_records_test";
    // Files left by an earlier run would make the check for a missing file fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "records.txt").string();
    EXPECT_FALSE(loadRecords(path).plain.game.time);
    cRecords saved;
    recordStage(saved.plain, {kPracticeStageId, frames(90), 300});
    ASSERT_TRUE(saveRecords(path, saved));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_EQ(loadRecords(path).plain.stages[kPracticeStageId].score, 300);
    EXPECT_TRUE(saveRecords((folder / "missing" / "records.txt").string(), saved)); // the first save makes its folder
    ::testing::internal::CaptureStderr();
    // At this point records.txt is a file, so no folder can be made at that path and the save has
    // to fail.
    EXPECT_FALSE(saveRecords((folder / "records.txt" / "records.txt").string(), saved)); // a folder inside a file
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(RunClock, AGameRunsFromThePracticeAcrossDeathsToTheLastExit)
{
    cRunClock clock;
    clock.beginAttempt(kPracticeStageId, 0);
    for (int i = 0; i < 100; ++i) clock.countFrame(10);
    EXPECT_EQ(clock.finishAttempt(700).score, 700); // the practice's own points
    clock.beginAttempt(kStage1Id, 0);
    clock.countFrame(10);
    clock.beginAttempt(kStage1Id, 0); // restarted after a death: the attempt starts again, the game goes on
    clock.countFrame(10);
    // Only the frame after the restart counts for the attempt; the one before it stays in the
    // game's time.
    const cStageResult stage1 = clock.finishAttempt(2500);
    EXPECT_EQ(stage1.time, (cRunTime{1, 10}));
    EXPECT_EQ(stage1.score, 2500);
    clock.beginAttempt(kStage2Id, 2500);
    clock.countFrame(10);
    clock.finishAttempt(4000);
    clock.beginAttempt(kStage3Id, 4000);
    clock.countFrame(10);
    EXPECT_FALSE(clock.finishedGame());
    // The score at the start of the attempt is taken off: 9000 - 4000.
    EXPECT_EQ(clock.finishAttempt(9000).score, 5000);
    ASSERT_TRUE(clock.finishedGame());
    // 100 practice frames, two attempts at 1-1 of one frame each, and one frame for each of the
    // two stages after it make 104, at 10 ticks a frame.
    EXPECT_EQ(clock.finishedGame()->time, (cRunTime{104, 1040}));
    EXPECT_EQ(clock.finishedGame()->splits[kWorld1Segment], (cRunTime{102, 1020}));
    EXPECT_FALSE(clock.gameRunning());
}

TEST(RunClock, APracticeLeftWithoutItsExitTimesTheGameFrom11AndAMenuStopsIt)
{
    cRunClock clock;
    clock.beginAttempt(kPracticeStageId, 0);
    clock.countFrame(10);
    clock.practiceSkipped();
    clock.beginAttempt(kStage1Id, 0);
    clock.countFrame(10);
    // The practice frame is left out: the game would otherwise stand at 2 frames and 20 ticks.
    EXPECT_EQ(clock.gameTime(), (cRunTime{1, 10}));
    clock.stop();
    clock.beginAttempt(kStage2Id, 0); // a stage entered on its own is timed, the game is not
    clock.countFrame(10);
    EXPECT_FALSE(clock.gameRunning());
    EXPECT_EQ(clock.attemptTime(), (cRunTime{1, 10}));
}

TEST(RunClock, StageNamesAndStates)
{
    EXPECT_EQ(stageOfState(kStateEnterPractice), kPracticeStageId);
    EXPECT_EQ(stageOfState(kStateBonusStage3), kBonusStage3Id);
    EXPECT_EQ(stageOfState(kStateArena), -1);
    EXPECT_EQ(stageOfState(kStateRecords), -1);
    EXPECT_STREQ(stageName(kBonusStage2Id), "2-0");
    // Hundredths are cut off, not rounded, or 59.999 would read 1:00.00.
    EXPECT_EQ(formatSeconds(59.999), "0:59.99");
    // 3725.5 is 3600 + 2 * 60 + 5.5; with an hour to show, the minutes take two digits.
    EXPECT_EQ(formatSeconds(3725.5), "1:02:05.50");
}
