// The runner's input script: any text either parses or is refused with a message, and a parsed
// script hands out sane snapshots.
#include "platform/input_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr int kFramesRead = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    cInputScript script;
    std::string error;
    if (!script.parse(text, error)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    cInputSnapshot snapshot;
    for (int frame = 1; frame <= kFramesRead; ++frame) {
        snapshot = {};
        script.read(snapshot);
    }
    if (script.framesRead() != kFramesRead) std::abort();
    return 0;
}
