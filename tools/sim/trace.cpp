// Trace line assembly from the registered field writers.
#include "tools/sim/trace.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// Keeps the field writers sorted by order and joins their output into one line per call.
// Registrars fill the shared list, and writeTraceLine walks it.
struct cTraceField {
    int order;
    tTraceWriter writer;
};

std::vector<cTraceField>& traceFields()
{
    static std::vector<cTraceField> fields; // built during static initialisation, in any file order
    return fields;
}

} // namespace

cTraceFieldRegistrar::cTraceFieldRegistrar(int order, tTraceWriter writer)
{
    auto& fields = traceFields();
    // upper_bound places a new writer after those of equal order, so ties keep their registration
    // order.
    const auto later = std::upper_bound(fields.begin(), fields.end(), order,
                                        [](int value, const cTraceField& field) { return value < field.order; });
    fields.insert(later, {order, writer});
}

void writeTraceLine(std::ostream& out, int frame)
{
    const char* separator = "";
    std::ostringstream fields;
    for (const cTraceField& field : traceFields()) {
        // Empties the buffer but keeps its formatting flags, which therefore carry over between
        // writers.
        fields.str("");
        field.writer(fields, frame);
        if (fields.tellp() == 0) continue;
        out << separator << fields.str();
        separator = " ";
    }
    out << '\n';
}
