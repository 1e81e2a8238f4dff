// Frame profiler: a tree of named sections timed on the high-resolution counter. A section is
// identified by the address of its name, so every begin of one section passes the same constant.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class cProfileNode {
public:
    explicit cProfileNode(const char* sectionName, cProfileNode* parentNode = nullptr);
    cProfileNode(const cProfileNode&) = delete;
    cProfileNode& operator=(const cProfileNode&) = delete;

    // First node with this name's address below this one: direct children first, then each child's subtree.
    cProfileNode* find(const char* sectionName) const;
    cProfileNode* addChild(const char* sectionName);

    const char* name;
    cProfileNode* parent;
    int callCount = 0;
    int depth = 0;               // opens not yet closed
    std::int64_t startTicks = 0; // counter value at the outermost open
    double lastSeconds = 0.0;    // last complete outermost run
    int runs = 0;                // complete outermost runs, for the summary at exit
    double totalSeconds = 0.0;   // of all complete outermost runs
    double longestSeconds = 0.0;
    std::vector<std::unique_ptr<cProfileNode>> children; // in order of first open
};

class cProfiler {
public:
    cProfiler();

    void begin(const char* name);
    void end();

    cProfileNode root;
    cProfileNode* current;
};

extern cProfiler gProfiler;

// Opens a section for the lifetime of the guard, so it closes on every path out.
class cProfileScope {
public:
    explicit cProfileScope(const char* name) { gProfiler.begin(name); }
    ~cProfileScope() { gProfiler.end(); }
    cProfileScope(const cProfileScope&) = delete;
    cProfileScope& operator=(const cProfileScope&) = delete;
};
