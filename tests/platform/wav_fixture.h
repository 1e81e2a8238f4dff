// Writes small 16-bit mono PCM WAV files for the sound tests.
#pragma once

#include <string>

// A sine tone of the given length; true when the file was written.
bool writeToneWav(const std::string& path, double seconds, double frequencyHz);
