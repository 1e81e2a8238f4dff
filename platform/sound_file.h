// What a sound file must be before a decoder sees it: its name says WAV or MP3 and its first bytes agree, a WAV's
// chunks all fit inside the file and its format block describes something playable (1 to 8 channels, 8 to 192 kHz,
// sizes that agree with each other), so a few bytes can never make a decoder divide by zero or allocate gigabytes.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kMaxSoundFileBytes = 64u << 20; // over ten times the longest music we ship

// Empty when `bytes`, the whole file named `name`, may be decoded; otherwise why it may not ("it has 0 channels").
std::string soundFileProblem(const std::string& name, const std::string& bytes);

// The name ends in .wav, in any case; the only other kind allowed is MP3.
bool isWavName(const std::string& name);
