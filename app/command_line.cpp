// Command line parsing; the last of --window and --fullscreen wins, as with most programs.
#include "app/command_line.h"

#include <cstring>

// Turns the argument list into one cCommandLine in a single pass from left to right, starting from
// defaults that mean plain play. The window and replay options fill in a field and let the pass go
// on, so a later one overrides an earlier one. Export, version, help and a refused option set the
// action and return at once, so whatever follows them is not looked at.
const char* const kGameUsage = "Usage: glimmerdash [OPTION]\n"
                               "  --window      play in a window this time\n"
                               "  --fullscreen  play full screen this time\n"
                               "  --replay FILE  play a replay (Escape leaves it)\n"
                               "  --export-splits FILE.lss  write the whole-game personal best as LiveSplit splits\n"
                               "  --version     print the version and exit\n"
                               "  --help        print this help and exit\n"
                               "The renderer is chosen by what the machine has; renderer=NAME in settings.ini or\n"
                               "GLIMMERDASH_RENDERER=NAME in the environment (which wins) asks for one by name:\n"
                               "auto, opengl, opengles2 or software. GLIMMERDASH_PROFILE=1 logs the one in use.\n";

cCommandLine parseCommandLine(int argc, const char* const* argv)
{
    cCommandLine line;
    // Starts at 1 because argv[0] holds the program's name; with no arguments the defaults are
    // returned.
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--window") == 0) {
            line.fullscreen = false;
        } else if (std::strcmp(option, "--fullscreen") == 0) {
            line.fullscreen = true;
        } else if (std::strcmp(option, "--replay") == 0 && i + 1 < argc) {
            // Stepping i here uses up the path so the loop does not read it as an option; the next
            // argument is taken whatever it looks like. When nothing follows, the i + 1 < argc
            // test fails and the option ends in the refusal below.
            line.replayPath = argv[++i];
        } else if (std::strcmp(option, "--export-splits") == 0 && i + 1 < argc) {
            line.action = eCommandAction::exportSplits;
            line.splitsPath = argv[++i];
            // For "--window --export-splits a.lss --help" the result is exportSplits with "a.lss",
            // and --help is never reached.
            return line;
        } else if (std::strcmp(option, "--version") == 0) {
            line.action = eCommandAction::showVersion;
            return line;
        } else if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
            line.action = eCommandAction::showHelp;
            return line;
        } else {
            line.action = eCommandAction::refuse;
            line.error = std::string("unknown option '") + option + "'";
            return line;
        }
    }
    return line;
}
