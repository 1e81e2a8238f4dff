// The game's command line: a few options around the game, none of them needed to play.
#pragma once

#include <optional>
#include <string>

enum class eCommandAction {
    play,
    showVersion,
    showHelp,
    exportSplits, // splitsPath names the file
    refuse,       // an option the game does not know: error holds the message
};

struct cCommandLine {
    eCommandAction action = eCommandAction::play;
    std::optional<bool> fullscreen; // for this run only; unset: the saved window mode
    std::string error;
    std::string splitsPath;
    std::string replayPath; // plays this replay instead of the game
};

cCommandLine parseCommandLine(int argc, const char* const* argv);

// One option a line, for --help and after a refused option.
extern const char* const kGameUsage;
