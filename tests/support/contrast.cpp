/*
 * Turns a colour into its relative luminance and two luminances into a contrast ratio. Each
 * channel is first converted from sRGB to linear light, because the weighted sum holds only for
 * linear values.
 */
#include "tests/support/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double channelLight(unsigned value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(tColor colour)
{
    return 0.2126 * channelLight((colour >> 16) & 0xFF) + 0.7152 * channelLight((colour >> 8) & 0xFF) +
           0.0722 * channelLight(colour & 0xFF);
}

// The order of the arguments does not matter. The 0.05 keeps black from dividing by zero: white on
// black gives 1.05 / 0.05 = 21.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
