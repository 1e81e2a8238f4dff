// Frame profiler interface; sections are opened by a scope guard and found by the name's address.
// Until the measuring profiler exists the sections record nothing and find() reports none.
#pragma once

class cProfileNode
{
public:
    const char* name = nullptr;
    double lastSeconds = 0.0;

    const cProfileNode* find(const char*) const { return nullptr; }
};

class cProfiler
{
public:
    cProfileNode root;

    void begin(const char*) {}
    void end() {}
};

extern cProfiler gProfiler;

// Opens a section for the lifetime of the guard, so it closes on every path out.
class cProfileScope
{
public:
    explicit cProfileScope(const char* name) { gProfiler.begin(name); }
    ~cProfileScope() { gProfiler.end(); }
    cProfileScope(const cProfileScope&) = delete;
    cProfileScope& operator=(const cProfileScope&) = delete;
};
