// LiveSplit's XML run file, with game time and real time alike: the timer already leaves out the loads.
#include "game/splits_export.h"

#include "platform/clock.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr long long kTenthMicrosecondsPerSecond = 10000000;

void writeTime(std::ostringstream& out, const char* indent, const cRunTime& time)
{
    const std::string text = liveSplitTime(time);
    out << indent << "<RealTime>" << text << "</RealTime>\n" << indent << "<GameTime>" << text << "</GameTime>\n";
}

} // namespace

std::string liveSplitTime(const cRunTime& time)
{
    const auto units = static_cast<long long>(static_cast<long double>(time.ticks) * kTenthMicrosecondsPerSecond /
                                              static_cast<long double>(counterFrequency()));
    const long long seconds = units / kTenthMicrosecondsPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%07lld", seconds / 3600, seconds / 60 % 60, seconds % 60,
                  units % kTenthMicrosecondsPerSecond);
    return text;
}

std::string formatLiveSplitRun(const cRecordTable& table)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Run version=\"1.7.0\">\n"
           "  <GameIcon />\n"
           "  <GameName>Glimmerdash</GameName>\n"
           "  <CategoryName>Any%</CategoryName>\n"
           "  <Offset>00:00:00</Offset>\n"
           "  <AttemptCount>0</AttemptCount>\n"
           "  <AttemptHistory />\n"
           "  <Segments>\n";
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const auto index = static_cast<std::size_t>(segment);
        out << "    <Segment>\n      <Name>" << segmentName(segment) << "</Name>\n      <Icon />\n";
        out << "      <SplitTimes>\n        <SplitTime name=\"Personal Best\"";
        if (const auto& split = table.bestGameSplits[index]) {
            out << ">\n";
            writeTime(out, "          ", *split);
            out << "        </SplitTime>\n";
        } else {
            out << " />\n";
        }
        out << "      </SplitTimes>\n";
        if (const auto& best = table.bestSegments[index]) {
            out << "      <BestSegmentTime>\n";
            writeTime(out, "        ", *best);
            out << "      </BestSegmentTime>\n";
        } else {
            out << "      <BestSegmentTime />\n";
        }
        out << "      <SegmentHistory />\n    </Segment>\n";
    }
    out << "  </Segments>\n  <AutoSplitterSettings />\n</Run>\n";
    return out.str();
}
