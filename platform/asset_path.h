// Joins an asset folder and a file name that may come from a level file, refusing names that would leave the folder.
#pragma once

#include <string>

// True when name is relative and has no ".." component, so prefix + name stays inside prefix.
bool isSafeAssetName(const std::string& name);

// ASCII A-Z lowered in place; other bytes are kept.
void lowerCaseAscii(std::string& text);
