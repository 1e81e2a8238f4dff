// The folder the operating system names for the running game.
#pragma once

#include <string>

// The folder that holds the running executable, with a trailing '/'; empty when unknown.
std::string executableFolder();
