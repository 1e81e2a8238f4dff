// Soak: the autopilot plays whole games back to back, headless on the virtual clock, for a simulated
// hour (or the minutes given as the first argument), and the process's resident memory is sampled
// every simulated minute. Reports the growth per hour as the slope of a straight line fitted through
// the samples after the first game, which is when every cache has filled once.
//
//     build/glimmerdash_soak [MINUTES]
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/window.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/autopilot_routes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0 + 0.0001;
constexpr double kSampleEverySeconds = 60.0;

// The autopilot for a game, and Escape on the win screen to go back to the title for the next one.
class cLoopingPlayer : public cInputSource {
public:
    void read(cInputSnapshot& snapshot) override
    {
        if (gGame->state != kStateWin) {
            if (!pilot) pilot.emplace(wholeGameRoutes());
            pilot->read(snapshot);
            return;
        }
        if (pilot) {
            pilot.reset();
            ++gamesWon;
        }
        escapeDown = !escapeDown;
        if (escapeDown) snapshot.keys[kKeyEscape] = kKeyDown;
    }

    std::string failure() const { return pilot ? pilot->failure() : std::string(); }

    int gamesWon = 0;

private:
    std::optional<cAutopilot> pilot;
    bool escapeDown = false;
};

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Least-squares slope of y over x.
double slope(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d == 0.0 ? 0.0 : (n * sxy - sx * sy) / d;
}

} // namespace

int main(int argc, char** argv)
{
    const double minutes = argc > 1 ? std::atof(argv[1]) : 60.0;
    const long frames = static_cast<long>(minutes * 60.0 / kFrameSeconds);
    useHeadlessDrivers();
    useVirtualClock();
    useNullDrawing(true); // nobody looks; the textures are still made, so memory is measured as in play
    cLoopingPlayer player;
    gInputSource = &player;
    if (!createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) return 1;
    startUp();
    if (!gRunning) return 1;
    seedRandom(1);

    std::vector<double> hours;
    std::vector<double> megabytes;
    const long sampleEvery = static_cast<long>(kSampleEverySeconds / kFrameSeconds);
    double firstGameEndMb = 0.0;
    for (long frame = 1; frame <= frames && gRunning; ++frame) {
        advanceVirtualClock(kFrameSeconds);
        runFrame();
        if (!player.failure().empty()) {
            std::fprintf(stderr, "glimmerdash_soak: the autopilot gave up: %s\n", player.failure().c_str());
            return 1;
        }
        if (frame % sampleEvery != 0) continue;
        const double hour = static_cast<double>(frame) * kFrameSeconds / 3600.0;
        const double mb = residentMegabytes();
        std::printf("minute %3.0f  games won %3d  RSS %7.2f MB\n", hour * 60.0, player.gamesWon, mb);
        std::fflush(stdout);
        if (player.gamesWon == 0) continue;
        if (hours.empty()) firstGameEndMb = mb;
        hours.push_back(hour);
        megabytes.push_back(mb);
    }
    shutDown();
    destroyMainWindow();
    gInputSource = nullptr;

    if (hours.size() < 2) {
        std::fprintf(stderr, "glimmerdash_soak: too few samples after the first game\n");
        return 1;
    }
    std::printf("games won %d in %.1f simulated minutes\n", player.gamesWon, minutes);
    std::printf("RSS after the first game %.2f MB, at the end %.2f MB\n", firstGameEndMb, megabytes.back());
    std::printf("RSS growth %.3f MB per hour (goal: under 2 MB)\n", slope(hours, megabytes));
    return 0;
}
