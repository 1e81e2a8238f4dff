// Profiler tree bookkeeping. Only the outermost open of a section reads the clock, so recursion
// and repeated opens of the current section cost a pointer comparison. Sections are timed on the
// steady system clock even while the game runs on the virtual clock: they measure real work.
#include "app/profiler.h"

#include <chrono>

namespace {

const char kRootName[] = "__ROOT";

using tProfileClock = std::chrono::steady_clock;

std::int64_t counterNow() { return tProfileClock::now().time_since_epoch().count(); }

double counterFrequency()
{
    return static_cast<double>(tProfileClock::period::den) / static_cast<double>(tProfileClock::period::num);
}

} // namespace

cProfiler gProfiler;

cProfileNode::cProfileNode(const char* sectionName, cProfileNode* parentNode) : name(sectionName), parent(parentNode) {}

cProfileNode* cProfileNode::find(const char* sectionName) const
{
    for (const auto& child : children) {
        if (child->name == sectionName) return child.get();
    }
    for (const auto& child : children) {
        if (cProfileNode* found = child->find(sectionName)) return found;
    }
    return nullptr;
}

cProfileNode* cProfileNode::addChild(const char* sectionName)
{
    children.push_back(std::make_unique<cProfileNode>(sectionName, this));
    return children.back().get();
}

cProfiler::cProfiler() : root(kRootName), current(&root) {}

void cProfiler::begin(const char* name)
{
    cProfileNode* node = current;
    if (name != node->name) {
        node = current->find(name);
        if (node == nullptr) node = current->addChild(name);
        current = node;
    }
    ++node->callCount;
    if (node->depth == 0) node->startTicks = counterNow();
    ++node->depth;
}

// An unmatched end leaves the depth below zero and the current section where it is.
void cProfiler::end()
{
    cProfileNode* node = current;
    --node->depth;
    if (node->depth != 0) return;
    if (node->callCount != 0) {
        node->lastSeconds = static_cast<double>(counterNow() - node->startTicks) / counterFrequency();
        ++node->runs;
        node->totalSeconds += node->lastSeconds;
        if (node->lastSeconds > node->longestSeconds) node->longestSeconds = node->lastSeconds;
    }
    if (node->parent != nullptr) // the root closing (opened by its own name) keeps it current
        current = node->parent;
}
