// The player's settings that outlive a run: the two volumes, the window mode, the control table and the
// play aids, kept as key=value lines
// in a small text file. Reading is lenient (anything missing or unreadable keeps its default) and
// writing is atomic (a temporary file renamed over the old one), so a crash never leaves half a file.
#pragma once

#include <istream>
#include <string>

#include "game/play_aids.h"
#include "platform/control_table.h"

struct cSettings {
    float musicVolume = 1.0f; // 0..1 in steps of 0.1, as the options screen sets it
    float effectsVolume = 1.0f;
    bool fullscreen = true;
    cControlTable controls = defaultControls();
    cPlayAids aids;
};

// Values from the text; unknown keys are skipped. Problems are described in note (empty when none).
cSettings parseSettings(std::istream& text, std::string& note);
std::string formatSettings(const cSettings& settings);

// The settings in path; a missing file gives the defaults quietly, a damaged one the defaults for what
// could not be read and one line on standard error.
cSettings loadSettings(const std::string& path);
// False with a line on standard error when the file could not be written; the old file then stays.
bool saveSettings(const std::string& path, const cSettings& settings);

// Where the game keeps its settings; empty (the default, for tests and the simulation runner) means
// nothing is read or written.
extern std::string gSettingsPath;
