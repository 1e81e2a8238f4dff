// A run's time as the timer counts it: game frames and the sum of their measured time steps.
#pragma once

#include <cstdint>
#include <string>

struct cRunTime {
    std::int64_t frames = 0;
    std::int64_t ticks = 0; // counter ticks, at the counter's frequency

    double seconds() const;
    bool operator==(const cRunTime&) const = default;
};

// Faster: less time; on equal times, fewer frames.
bool isFaster(const cRunTime& a, const cRunTime& b);

// "m:ss.cc" (hours added when there are any), truncated to the hundredth.
std::string formatRunTime(const cRunTime& time);
std::string formatSeconds(double seconds);
