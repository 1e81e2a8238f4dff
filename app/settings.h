// The player's settings that outlive a run: the two volumes, the window mode, the renderer, the control
// table, the play aids and the ghost, kept as key=value lines
// in a small text file. Reading is lenient (anything missing or unreadable keeps its default) and
// writing is atomic (a temporary file, on disk before it is renamed over the old one), so neither a crash
// nor a power cut leaves half a file.
#pragma once

#include <istream>
#include <string>

#include "game/play_aids.h"
#include "platform/control_table.h"
#include "platform/renderer_choice.h"

struct cSettings {
    float musicVolume = 1.0f; // 0..1 in steps of 0.1, as the options screen sets it
    float effectsVolume = 1.0f;
    bool fullscreen = true;
    eRenderer renderer = eRenderer::automatic; // chosen by what the machine has unless named
    cControlTable controls = defaultControls();
    cPlayAids aids;
    bool ghost = false; // the best run's crayon drawn see-through in the stages
};

// Values from the text; unknown keys are skipped. Problems are described in note (empty when none).
cSettings parseSettings(std::istream& text, std::string& note);
std::string formatSettings(const cSettings& settings);

// The settings in path; a missing file gives the defaults quietly, a damaged one the defaults for what
// could not be read and one line on standard error.
cSettings loadSettings(const std::string& path);
// Makes the file's folder when it is missing. False with one line on standard error, naming the folder or
// file and the system's reason, when either could not be made or written; the old file then stays.
bool saveSettings(const std::string& path, const cSettings& settings);

// Where the settings live: $XDG_DATA_HOME/glimmerdash/settings.ini, else
// $HOME/.local/share/glimmerdash/settings.ini (an unset or empty variable counts as missing); empty when
// neither variable is set.
std::string settingsPathFor(const char* xdgDataHome, const char* home);

// Where the game keeps its settings; empty (the default, for tests and the simulation runner) means
// nothing is read or written.
extern std::string gSettingsPath;
