// Folders the operating system names for the game.
#pragma once

#include <string>

// The folder that holds the running executable, with a trailing '/'; empty when unknown.
std::string executableFolder();

// The per-user folder for the game's own files (created when missing), with a trailing '/'; empty when
// there is none.
std::string userDataFolder();
