// Checks on asset file names that may come from a level file: names that would leave their folder or open another
// file than the one checked are refused, and names are escaped before they are printed.
#pragma once

#include <string>

// True when name is relative, has no ".." component and no control character (NUL included), so prefix + name
// stays inside prefix and the file opened is the file checked.
bool isSafeAssetName(const std::string& name);

// True for the bytes 0x00-0x1F and 0x7F, which no asset name holds.
bool isControlCharacter(char c);

// The name with each control character written as \xNN, safe to print to a terminal or a message box.
std::string printableName(const std::string& name);

// ASCII A-Z lowered in place; other bytes are kept.
void lowerCaseAscii(std::string& text);
