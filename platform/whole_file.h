// Whole files in and out. Reading refuses what is not a plain file of a sane size (a folder, a device such as
// /dev/zero, a pipe) before reading a byte; writing goes to a temporary file beside the target, checks every
// write, and renames it over the target only when all of it is on disk, so a failure never leaves half a file.
#pragma once

#include <cstddef>
#include <string>

// True with the file's bytes in `out`; false with the reason in `error`.
bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error);

// True when `bytes` now make up the file at `path`; false with the reason in `error`, the target untouched.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error);
