// Trace fields of the frame cost, in milliseconds with two decimals: the last main loop frame, then
// the profiler's game and level sections (gu gr lu lr), "-" for a section that did not run this frame.
#include "tools/sim/trace.h"

#include "app/main_loop.h"
#include "app/profiler.h"

#include <cstring>
#include <iomanip>
#include <map>

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

struct cSectionField {
    const char* key;
    const char* section;
};

constexpr cSectionField kSectionFields[] = {
    {"gu", "GS UPDATE"}, {"gr", "GS RENDER"}, {"lu", "LEVEL UPDATE"}, {"lr", "LEVEL RENDER"}};

// The runner knows the sections by their text; the profiler keys them by address.
const cProfileNode* findByText(const cProfileNode& node, const char* section)
{
    for (const auto& child : node.children) {
        if (std::strcmp(child->name, section) == 0) return child.get();
        if (const cProfileNode* found = findByText(*child, section)) return found;
    }
    return nullptr;
}

void writeMilliseconds(std::ostream& out, double seconds)
{
    out << std::fixed << std::setprecision(2) << seconds * kMillisecondsPerSecond;
}

void writeFrameCost(std::ostream& out, int)
{
    static std::map<const cProfileNode*, int> runsSeen;
    const auto flags = out.flags();
    out << "ml=";
    writeMilliseconds(out, gMainLoopSeconds);
    for (const cSectionField& field : kSectionFields) {
        out << ' ' << field.key << '=';
        const cProfileNode* node = findByText(gProfiler.root, field.section);
        if (node == nullptr || runsSeen[node] == node->runs) {
            out << '-';
            continue;
        }
        runsSeen[node] = node->runs;
        writeMilliseconds(out, node->lastSeconds);
    }
    out.flags(flags);
}

const cTraceFieldRegistrar registrar(1, writeFrameCost);

} // namespace
