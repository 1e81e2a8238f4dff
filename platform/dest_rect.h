// Destination rectangle in screen pixels; right and bottom are exclusive edges.
#pragma once

#include <cstdint>

struct destRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
