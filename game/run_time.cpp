// Run times: comparison and the clock face.
#include "game/run_time.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Turns counted ticks into seconds, orders two run times, and formats them for display with the
// fraction cut, not rounded.
double cRunTime::seconds() const { return static_cast<double>(ticks) / static_cast<double>(counterFrequency()); }

bool isFaster(const cRunTime& a, const cRunTime& b)
{
    return a.ticks != b.ticks ? a.ticks < b.ticks : a.frames < b.frames;
}

// 75.349 seconds become 7534 hundredths: 1 minute, 15 seconds and 34 hundredths, shown as 1:15.34.
// A negative time shows as 0:00.00.
std::string formatSeconds(double seconds)
{
    const auto hundredths = static_cast<long long>(std::floor(std::max(seconds, 0.0) * 100.0));
    const long long minutes = hundredths / 6000;
    char text[40];
    if (minutes >= 60)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld", minutes / 60, minutes % 60, hundredths / 100 % 60,
                      hundredths % 100);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", minutes, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string formatRunTime(const cRunTime& time) { return formatSeconds(time.seconds()); }
