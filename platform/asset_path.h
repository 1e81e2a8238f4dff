// Checks on asset file names, whether a level file or the code gives them: only a bare file name inside its asset
// folder is ever opened, and names are escaped before they are printed.
#pragma once

#include <string>

// True for a file name of its own: not empty, not "." or "..", no folder separator, no drive ("C:"), no control
// character (NUL included), so folder + name is a file inside the folder and the file opened is the file checked.
bool isBareAssetName(const std::string& name);

// True for the bytes 0x00-0x1F and 0x7F, which no asset name holds.
bool isControlCharacter(char c);

// The name with each control character (C1 controls too) and each byte that is not part of valid UTF-8 written as
// \xNN, safe to print to a terminal or a message box.
std::string printableName(const std::string& name);

// ASCII A-Z lowered in place; other bytes are kept.
void lowerCaseAscii(std::string& text);
