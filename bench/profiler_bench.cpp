// Cost of the always-on frame profiler: one frame's five sections in their usual nesting, and a section
// reopened while current (recursion), which must not read the clock.
#include "app/profiler.h"
#include "level/block_pool.h"

#include <benchmark/benchmark.h>

namespace {

const char kMainLoop[] = "MAIN LOOP";
const char kUpdate[] = "GS UPDATE";
const char kLevelUpdate[] = "LEVEL UPDATE";
const char kRender[] = "GS RENDER";
const char kLevelRender[] = "LEVEL RENDER";

void profileOneFrame(cProfiler& profiler)
{
    profiler.begin(kMainLoop);
    profiler.begin(kUpdate);
    profiler.begin(kLevelUpdate);
    profiler.end();
    profiler.end();
    profiler.begin(kRender);
    profiler.begin(kLevelRender);
    profiler.end();
    profiler.end();
    profiler.end();
}

void BM_ProfiledLevelFrame(benchmark::State& state)
{
    cProfiler profiler;
    profileOneFrame(profiler); // the tree is built once, as on the game's first frame
    for (auto _ : state) {
        profileOneFrame(profiler);
        benchmark::DoNotOptimize(profiler.root.children.front()->lastSeconds);
    }
}
BENCHMARK(BM_ProfiledLevelFrame);

void BM_RecursiveReopen(benchmark::State& state)
{
    cProfiler profiler;
    profiler.begin(kMainLoop);
    for (auto _ : state) {
        profiler.begin(kMainLoop);
        profiler.end();
    }
    profiler.end();
    benchmark::DoNotOptimize(profiler.root.children.front()->callCount);
}
BENCHMARK(BM_RecursiveReopen);

// A level's worth of hint signs taken from and given back to the block pool.
void BM_BlockPoolLevelOfHints(benchmark::State& state)
{
    constexpr std::size_t kHintBytes = 128;
    constexpr int kHintsPerLevel = 20;
    cBlockPool pool;
    void* blocks[kHintsPerLevel];
    for (auto _ : state) {
        for (void*& block : blocks) block = pool.allocate(kHintBytes);
        for (void* block : blocks) pool.release(block, kHintBytes);
        benchmark::DoNotOptimize(blocks[0]);
    }
}
BENCHMARK(BM_BlockPoolLevelOfHints);

} // namespace
