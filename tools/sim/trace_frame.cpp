// Trace field of the frame cost: the last main loop frame in milliseconds, two decimals.
#include "tools/sim/trace.h"

#include "app/main_loop.h"

#include <iomanip>

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

void writeFrameCost(std::ostream& out, int)
{
    const auto flags = out.flags();
    out << "ml=" << std::fixed << std::setprecision(2) << gMainLoopSeconds * kMillisecondsPerSecond;
    out.flags(flags);
}

const cTraceFieldRegistrar registrar(1, writeFrameCost);

} // namespace
