// Colour arithmetic on ARGB values.
#include "platform/colors.h"

#include <algorithm>

// Shifts alpha by a signed delta and keeps the RGB bits; 250 plus 10 clamps to 255.
tColor adjustAlpha(tColor colour, std::int8_t delta)
{
    const int alpha = std::clamp(alphaOf(colour) + delta, 0, 255);
    return (static_cast<tColor>(alpha) << 24) | (colour & 0x00FFFFFFu);
}
