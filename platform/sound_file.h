// What a sound file must be before a decoder sees it: its name says WAV or MP3 and its first bytes agree, and a
// WAV's chunks all fit inside the file, so a few bytes can never make the decoder allocate gigabytes.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kMaxSoundFileBytes = 64u << 20; // over ten times the longest music we ship

// Empty when `bytes`, the whole file named `name`, may be decoded; otherwise why it may not.
std::string soundFileProblem(const std::string& name, const std::string& bytes);

// The name ends in .wav, in any case; the only other kind allowed is MP3.
bool isWavName(const std::string& name);
