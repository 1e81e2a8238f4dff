// Names of the keys the game can read, as the settings file, the input script and the Controls screen write
// them ("W", "SPACE", "UP", "0x1C").
#pragma once

#include <string>

// -1 when the name is unknown; a key code may also be written in hexadecimal (0x1C).
int keyCodeByName(const std::string& name);
// The key's name; a code without one is written in hexadecimal.
std::string keyName(int code);
