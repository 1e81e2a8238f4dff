// Sound file checks before decoding: the kind the name says, its first bytes, and WAV chunks inside the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sound_file.h"

namespace {

std::string le32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A RIFF/WAVE file with a 16-byte format chunk and a data chunk declaring `declared` bytes but holding `held`.
std::string wav(std::uint32_t declared, std::uint32_t held)
{
    const std::string body = "WAVE" + std::string("fmt ") + le32(16) + std::string(16, '\1') + "data" + le32(declared) +
                             std::string(held, '\0');
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(SoundFile, KindsAndDeclaredSizesAreCheckedBeforeDecoding)
{
    std::string riffTooLong = wav(4, 4);
    riffTooLong.replace(4, 4, le32(1000));
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        bool accepted;
    } kCases[] = {
        {"a WAV", "a.wav", wav(4, 4), true},
        {"an odd data chunk, padded", "a.Wav", wav(3, 4), true},
        {"data claiming one byte more", "a.wav", wav(5, 4), false},
        {"data claiming 0xFFFFFE00 bytes", "a.wav", wav(0xFFFFFE00u, 1), false},
        {"a RIFF size beyond the file", "a.wav", riffTooLong, false},
        {"a WAV named .mp3", "a.mp3", wav(4, 4), false},
        {"an MP3 with an ID3 tag", "a.mp3", "ID3\x04" + std::string(20, '\0'), true},
        {"an MP3 starting on a frame", "a.MP3", "\xFF\xFB\x90\xC4", true},
        {"an empty MP3", "a.mp3", "", false},
        {"an SVG named .mp3", "a.mp3", "<svg", false},
        {"an Ogg file", "a.ogg", "OggS", false},
    };
    for (const auto& fileCase : kCases) {
        EXPECT_EQ(soundFileProblem(fileCase.name, fileCase.bytes).empty(), fileCase.accepted)
            << fileCase.what << ": " << soundFileProblem(fileCase.name, fileCase.bytes);
    }
}

} // namespace
