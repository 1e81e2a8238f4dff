// Argument parsing for the simulation runner.
#include "tools/sim/options.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// Turns the command line into a cSimOptions in one left-to-right pass, then checks the
// combinations that exclude each other. Numbers go through parseCount, which bounds them before
// they are narrowed, and parseShot uses it for the frame part of a shot. The first problem ends
// parsing with false and a message in error; options set before that point stay changed.
const char* const kSimUsage =
    "usage: glimmerdash-sim [--frames N] [--seed S] [--input FILE | --autopilot game|ROUTE] "
    "[--trace] [--jitter] [--shot F:FILE.png]... "
    "[--state N] [--draw] [--records DIR] [--settings FILE] [--ghost] [--record FILE | --replay FILE]\n";

namespace {

constexpr long long kMaxInt = std::numeric_limits<int>::max();
constexpr long long kMaxUnsigned = std::numeric_limits<unsigned>::max();

// A whole number from minimum to maximum; a larger one would wrap when narrowed to its option's type.
bool parseCount(const char* text, long long minimum, long long maximum, long long& value)
{
    // strtoll stops at the first character it cannot use, so "12x" leaves end on 'x' and fails,
    // and empty text leaves end at text. Digits too large for long long saturate at its limit,
    // which lies above both maxima used here and so fails too.
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= minimum && value <= maximum;
}

bool parseShot(const std::string& text, cShot& shot)
{
    // The first colon splits the text, so "60:C:/a.png" gives frame 60 and path "C:/a.png". Frame
    // 0 and an empty path are refused, and shot is then left untouched.
    const size_t colon = text.find(':');
    long long frame = 0;
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    if (!parseCount(text.substr(0, colon).c_str(), 1, kMaxInt, frame)) return false;
    shot = {static_cast<int>(frame), text.substr(colon + 1)};
    return true;
}

} // namespace

bool parseSimOptions(int argc, char** argv, cSimOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (name == "--trace") {
            options.trace = true;
        } else if (name == "--jitter") {
            options.jitter = true;
        } else if (name == "--draw") {
            options.drawEveryFrame = true;
        } else if (name == "--ghost") {
            options.ghost = true;
        } else if (name == "--autopilot" && hasValue) {
            options.autopilot = argv[++i];
        } else if (name == "--frames" && hasValue && parseCount(argv[i + 1], 0, kMaxInt, number)) {
            options.frames = static_cast<int>(number);
            ++i;
        } else if (name == "--seed" && hasValue && parseCount(argv[i + 1], 0, kMaxUnsigned, number)) {
            options.seed = static_cast<unsigned>(number);
            ++i;
        } else if (name == "--state" && hasValue && parseCount(argv[i + 1], 0, kMaxInt, number)) {
            options.startState = static_cast<int>(number);
            ++i;
        } else if (name == "--record" && hasValue) {
            options.recordPath = argv[++i];
        } else if (name == "--replay" && hasValue) {
            options.replayPath = argv[++i];
        } else if (name == "--records" && hasValue) {
            options.recordsFolder = argv[++i];
        } else if (name == "--settings" && hasValue) {
            options.settingsPath = argv[++i];
        } else if (name == "--input" && hasValue) {
            options.inputPath = argv[++i];
        } else if (name == "--shot" && hasValue) {
            cShot shot;
            if (!parseShot(argv[++i], shot)) {
                error = "bad --shot, expected F:FILE.png";
                return false;
            }
            // Shots accumulate in command-line order, whereas a repeated single-value option keeps
            // its last value.
            options.shots.push_back(shot);
        } else {
            error = "bad argument " + name;
            return false;
        }
    }
    // Checked after the loop so that the order of the arguments does not matter.
    if (!options.replayPath.empty() && (!options.recordPath.empty() || !options.autopilot.empty() ||
                                        !options.inputPath.empty() || !options.settingsPath.empty())) {
        error = "--replay plays a recorded run: it excludes --record, --input, --autopilot and --settings";
        return false;
    }
    if (!options.autopilot.empty() && !options.inputPath.empty()) {
        error = "--autopilot and --input exclude each other";
        return false;
    }
    return true;
}
