// The operating system's high-resolution counter.
#pragma once

#include <cstdint>

std::int64_t systemCounterNow();
std::int64_t systemCounterFrequency();
