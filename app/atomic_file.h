// Whole small files written atomically: a temporary file renamed over the old one, so a crash never leaves
// half a file.
#pragma once

#include <string>

// False with a line on standard error ("<what> <path> could not ...") when the file could not be written;
// the old file then stays.
bool writeFileAtomically(const std::string& path, const std::string& text, const char* what);
