// Per-frame trace of the simulation runner: space-separated key=value fields, in field order.
// A subsystem adds its fields from a file of its own with a static cTraceFieldRegistrar; a writer
// writes its key=value fields separated by single spaces (or nothing), the runner joins writers.
#pragma once

#include <ostream>

using tTraceWriter = void (*)(std::ostream& out, int frame);

struct cTraceFieldRegistrar {
    // Lower order is written first; the runner's own fields (f st sc lv) use order 0.
    cTraceFieldRegistrar(int order, tTraceWriter writer);
};

void writeTraceLine(std::ostream& out, int frame);
