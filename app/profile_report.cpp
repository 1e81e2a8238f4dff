// Profile summary: the section tree, depth first, children in order of first open.
#include "app/profile_report.h"

#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <string>

namespace {

// Prints the profiler's tree as a table of fixed columns, walking it recursively so that each
// section is followed by its children. The header and the rows repeat the same widths, so a change
// to one needs the other changed too.
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kNameColumnWidth = 24;

void writeSection(std::ostream& out, const cProfileNode& node, int depth)
{
    // A section opened but never closed has no complete runs, so this avoids dividing by zero. For
    // example, 0.5 s over 250 runs is 0.002 s, printed as 2.000.
    const double mean = node.runs > 0 ? node.totalSeconds / node.runs : 0.0;
    const std::string label = std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.name;
    out << std::left << std::setw(kNameColumnWidth) << label << std::right << std::setw(9) << node.runs << std::fixed
        << std::setprecision(3) << std::setw(10) << mean * kMillisecondsPerSecond << std::setw(10)
        << node.longestSeconds * kMillisecondsPerSecond << '\n';
    for (const auto& child : node.children) writeSection(out, *child, depth + 1);
}

} // namespace

bool profileSummaryWanted()
{
    const char* value = std::getenv(kProfileVariable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void writeProfileSummary(std::ostream& out, const cProfileNode& node)
{
    // The rows switch the stream to fixed notation and change its alignment; the caller gets its
    // flags back at the end.
    const auto flags = out.flags();
    out << std::left << std::setw(kNameColumnWidth) << "section" << std::right << std::setw(9) << "runs"
        << std::setw(10) << "mean ms" << std::setw(10) << "max ms" << '\n';
    // Starts at the children, so the node passed in gets no row and its direct children are not
    // indented.
    for (const auto& child : node.children) writeSection(out, *child, 0);
    out.flags(flags);
}
