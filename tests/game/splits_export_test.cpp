// LiveSplit export: its time format and a split file with the fastest game's splits and the best segments.
#include "game/splits_export.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

// Compares exported text with times given in seconds, which this helper turns into counter ticks
// so that the expected strings hold at whatever frequency the counter has. The export tests search
// the text for single elements, so they pin down the order and content of those and leave the rest
// of the layout free.
cRunTime seconds(double value)
{
    return {0, static_cast<std::int64_t>(value * static_cast<double>(counterFrequency()))};
}

} // namespace

TEST(SplitsExport, TimesInLiveSplitsFormat)
{
    EXPECT_EQ(liveSplitTime(seconds(0.0)), "00:00:00.0000000");
    EXPECT_EQ(liveSplitTime(seconds(24.5)), "00:00:24.5000000");
    // 3725.25 s is 3600 + 120 + 5.25, which fills every field.
    EXPECT_EQ(liveSplitTime(seconds(3725.25)), "01:02:05.2500000");
}

TEST(SplitsExport, OneSegmentPerWorldWithThePersonalBestAndTheBestSegment)
{
    cRecordTable table;
    // Splits count from the start of the game, segments only their own part: World 2 took 120 - 60
    // = 60 s here, and its best is 55 s.
    table.bestGameSplits = {seconds(24.0), seconds(60.0), seconds(120.0), seconds(180.0)};
    table.bestSegments = {seconds(23.0), seconds(30.0), seconds(55.0), seconds(58.0)};
    const std::string run = formatLiveSplitRun(table);
    EXPECT_NE(run.find("<GameName>Glimmerdash</GameName>"), std::string::npos);
    EXPECT_NE(run.find("<CategoryName>Any%</CategoryName>"), std::string::npos);
    const char* const names[] = {"Practice", "World 1", "World 2", "World 3"};
    size_t at = 0;
    for (const char* name : names) {
        // Each search starts at the previous match, so the names must also come in this order.
        at = run.find(std::string("<Name>") + name + "</Name>", at);
        ASSERT_NE(at, std::string::npos) << name;
    }
    const size_t world2 = run.find("<Name>World 2</Name>");
    EXPECT_EQ(run.find("<GameTime>00:02:00.0000000</GameTime>", world2),
              run.find("<GameTime>", world2)); // the split first, then the best segment
    EXPECT_NE(run.find("<GameTime>00:00:55.0000000</GameTime>", world2), std::string::npos);
}

TEST(SplitsExport, WithoutAFinishedGameTheSegmentsHaveNoTimes)
{
    const std::string run = formatLiveSplitRun(cRecordTable{});
    EXPECT_EQ(run.find("<GameTime>"), std::string::npos);
    // The split element is still written, only without a time in it.
    EXPECT_NE(run.find("<SplitTime name=\"Personal Best\" />"), std::string::npos);
}
