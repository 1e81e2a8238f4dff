// LiveSplit's XML run file, with game time and real time alike: the timer already leaves out the loads.
#include "game/splits_export.h"

#include "platform/clock.h"

#include <cstdio>
#include <optional>
#include <string>
#include <sstream>

namespace {

// Turns a record table into the XML text LiveSplit reads. formatLiveSplitRun lays down the fixed
// header and one element per segment, and passes each optional time to writeTimeElement, whose
// digits come from liveSplitTime. The text is returned, and storing it is left to the caller.
constexpr long long kTenthMicrosecondsPerSecond = 10000000;

void writeTime(std::ostringstream& out, const char* indent, const cRunTime& time)
{
    const std::string text = liveSplitTime(time);
    out << indent << "<RealTime>" << text << "</RealTime>\n" << indent << "<GameTime>" << text << "</GameTime>\n";
}

// An element holding a time, or an empty one when there is none.
void writeTimeElement(std::ostringstream& out, const std::string& indent, const char* name, const char* attributes,
                      const std::optional<cRunTime>& time)
{
    // The attributes follow the name directly, so a non-empty string must begin with a space.
    out << indent << '<' << name << attributes;
    if (!time) {
        out << " />\n";
        return;
    }
    out << ">\n";
    writeTime(out, (indent + "  ").c_str(), *time);
    out << indent << "</" << name << ">\n";
}

} // namespace

// At 1000 ticks a second, 61500 ticks are 615000000 units and give 00:01:01.5000000; anything
// below a unit is cut. The long double keeps the product from overflowing 64 bits, which at a
// billion ticks a second would happen after about 15 minutes.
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
    // A segment without times is still written, with empty elements, so the run has the same
    // segments in the same order for any table.
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const auto index = static_cast<std::size_t>(segment);
        out << "    <Segment>\n      <Name>" << segmentName(segment) << "</Name>\n      <Icon />\n";
        out << "      <SplitTimes>\n";
        writeTimeElement(out, "        ", "SplitTime", " name=\"Personal Best\"", table.bestGameSplits[index]);
        out << "      </SplitTimes>\n";
        writeTimeElement(out, "      ", "BestSegmentTime", "", table.bestSegments[index]);
        out << "      <SegmentHistory />\n    </Segment>\n";
    }
    out << "  </Segments>\n  <AutoSplitterSettings />\n</Run>\n";
    return out.str();
}
