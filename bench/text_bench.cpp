// Cost of drawing text per frame: unchanged text comes from the line cache, changing text is rasterised anew;
// and the share of line breaking and measuring in it.
#include "app/main_window.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char kParagraph[] =
    "Collect every Bebo before the time runs out, then find the exit. Draw blocks with the mouse.";
// Left, top, right and bottom in pixels, so the paragraph gets a box 400 wide and 200 high.
const destRect kParagraphArea = {100, 100, 500, 300};
constexpr unsigned kCentred = kTextCentre | kTextVerticalCentre;
constexpr int kFontHeightPx = 24;

// Headless window, device and font manager for one benchmark run.
class cTextBench {
public:
    // Each step needs the one before: the headless drivers are chosen before the window opens, the
    // device starts on that window, and the font manager is built on the device.
    cTextBench()
    {
        useHeadlessDrivers();
        createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
        graphics.init(gWindow);
        fonts = new cFontManager(&graphics);
        font = fonts->loadFont("Liberation Sans", true, kFontHeightPx, false, false);
    }
    // Tears down in reverse order: the font manager was given a pointer to the device, so it goes
    // first, and the window goes last.
    ~cTextBench()
    {
        delete fonts;
        graphics.shutdown();
        destroyMainWindow();
    }

    cGraphics graphics;
    cFontManager* fonts = nullptr;
    unsigned font = 0;
};

void BM_UnchangedWrappedParagraph(benchmark::State& state)
{
    cTextBench bench;
    for (auto _ : state) {
        bench.fonts->drawTextInRect(bench.font, kParagraph, &kParagraphArea, colorBlack, kCentred);
    }
    // Read after the loop, so it is a total over the run's iterations and not a figure per
    // iteration.
    state.counters["rasterised"] = static_cast<double>(bench.fonts->rasterisedLineCount());
}

void BM_ChangingScoreLine(benchmark::State& state)
{
    cTextBench bench;
    int score = 0;
    for (auto _ : state) {
        // The score grows before it is used, so the texts run "Score 1", "Score 2" and so on, and
        // none repeats within a run. Building the string is part of the measured time.
        const std::string text = "Score " + std::to_string(++score);
        bench.fonts->drawText(bench.font, text.c_str(), 10, 10, colorBlack);
    }
    state.counters["rasterised"] = static_cast<double>(bench.fonts->rasterisedLineCount());
}

void BM_LayoutOnly(benchmark::State& state)
{
    cTextBench bench;
    for (auto _ : state) {
        // Nothing else uses the result, so DoNotOptimize keeps the compiler from dropping the
        // work.
        benchmark::DoNotOptimize(
            bench.fonts->layout(bench.font, kParagraph, kParagraphArea, kCentred | kTextWordBreak));
    }
}

} // namespace

BENCHMARK(BM_UnchangedWrappedParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangingScoreLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMicrosecond);
