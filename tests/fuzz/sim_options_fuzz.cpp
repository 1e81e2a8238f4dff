// The runner's command line: the input is split into arguments at NUL and newline characters; any
// arguments either parse into usable options or are refused with a message.
#include "tools/sim/options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments = {"glimmerdash-sim"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n') {
            arguments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) arguments.push_back(current);

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    cSimOptions options;
    std::string error;
    if (!parseSimOptions(static_cast<int>(arguments.size()), argv.data(), options, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (options.frames < 0 || (!options.autopilot.empty() && !options.inputPath.empty())) std::abort();
    for (const cShot& shot : options.shots) {
        if (shot.frame < 1 || shot.path.empty()) std::abort();
    }
    return 0;
}
