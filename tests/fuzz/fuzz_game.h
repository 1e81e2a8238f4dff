// The whole game started once per fuzzing process, headless, with a private scratch folder for the inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// Starts the game on the first call (from the source tree, so that its content is there); shut down at exit.
void startGameOnce();

// A folder of this process's own, removed at exit.
const std::filesystem::path& scratchFolder();

// Writes the input as a file of the scratch folder; its full path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
