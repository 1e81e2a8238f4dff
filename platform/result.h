// Result codes of the set-up operations: 0 is success, a negative value a failure.
#pragma once

#include <cstdint>

using tResult = std::int32_t;

constexpr tResult kResultOk = 0;
constexpr tResult kResultFail = static_cast<tResult>(0x80004005u);

constexpr bool failed(tResult result) { return result < 0; }
