// The replay reader: any bytes are either refused with a message or read into a replay that writes back and
// reads again the same, with every count inside its limits.
#include "game/replay_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    cReplay replay;
    std::string error;
    if (!decodeReplay(bytes, replay, error)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    if (replay.frames <= 0 || replay.frames > kMaxReplayFrames) std::abort();
    cReplay again;
    if (!decodeReplay(encodeReplay(replay), again, error) || !(again == replay)) std::abort();
    return 0;
}
