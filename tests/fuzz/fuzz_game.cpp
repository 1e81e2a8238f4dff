// One headless game per fuzzing process: dummy video, null drawing, dummy audio and the virtual clock.
#include "tests/fuzz/fuzz_game.h"

#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/font_face.h"
#include "platform/input_source.h"
#include "platform/render_device.h"
#include "platform/screen_size.h"
#include "platform/window.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

const std::filesystem::path& scratchFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("glimmerdash-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

void startGameOnce()
{
    static bool started = false;
    if (started) return;
    started = true;
    if (chdir(GLIMMERDASH_SOURCE_DIR) != 0) std::abort();
    static cInputScript noInput;
    useHeadlessDrivers();
    useVirtualClock();
    gInputSource = &noInput;
    useNullDrawing(true); // frames are built in full but not rasterised, as in the tests; the game plays the same
    if (!createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) std::abort();
    startUp();
    if (!gRunning) std::abort();
    // Fontconfig's tables hold their blocks where leak checking cannot follow them: they are freed now (font 0
    // stays usable), so that a check between inputs sees only what the input left behind.
    releaseInstalledFaceLookup();
    scratchFolder();
    std::atexit([] {
        shutDown();
        destroyMainWindow();
        std::filesystem::remove_all(scratchFolder());
    });
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = scratchFolder() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}
