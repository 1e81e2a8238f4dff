// Sound file checks before decoding: the kind the name says, its first bytes, and WAV chunks inside the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sound_file.h"

namespace {

// Lowest byte first, as RIFF stores its numbers: 1000 is 0x3E8 and becomes E8 03 00 00.
std::string le32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The braces build the string from a list of two chars, so a zero byte is kept and the length is
// always 2.
std::string le16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// The defaults agree with each other: 1 channel of 16 bits makes a block of 2 bytes, and 44100 * 2
// is 88200. The cases below fill the fields by position, so reordering them would silently change
// those cases.
struct cWavFormat {
    std::uint16_t tag = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 2;
    std::uint32_t byteRate = 88200;
};

// The file's order differs from the struct's: byte rate and block align come before the bits. The
// fields add up to 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the size wav() declares for this chunk.
std::string formatBlock(const cWavFormat& f)
{
    return le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.byteRate) + le16(f.blockAlign) + le16(f.bits);
}

// A RIFF/WAVE file with a format chunk and a data chunk declaring `declared` bytes but holding `held`.
std::string wav(std::uint32_t declared, std::uint32_t held, const cWavFormat& format = {})
{
    const std::string body = "WAVE" + std::string("fmt ") + le32(16) + formatBlock(format) + "data" + le32(declared) +
                             std::string(held, '\0');
    // The RIFF size leaves out its own 8-byte header. For wav(4, 4) the body is 40 bytes and the
    // file 48.
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

// A PCM format block whose block align and byte rate follow from the other fields.
cWavFormat pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    // For 9 channels of 16 bits the align is 18 and the byte rate at 44100 Hz is 793800, so such a
    // row is refused for its channel count and not for fields that disagree.
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    return {1, channels, rate, bits, align, rate * align};
}

TEST(SoundFile, KindsAndDeclaredSizesAreCheckedBeforeDecoding)
{
    std::string riffTooLong = wav(4, 4);
    // Overwrites the size field behind "RIFF", which was 40, and leaves the chunks themselves
    // intact.
    riffTooLong.replace(4, 4, le32(1000));
    // A bad format row tries to be wrong in one respect. The block align of 3, for instance, comes
    // with a byte rate of 132300 = 44100 * 3, so those two still agree. Names such as a.Wav and
    // a.MP3 also show that the case of the extension does not matter.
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
        {"stereo 8-bit at 8 kHz", "a.wav", wav(4, 4, pcm(2, 8000, 8)), true},
        {"8 channels of 32-bit float at 192 kHz", "a.wav", wav(4, 4, {3, 8, 192000, 32, 32, 192000 * 32}), true},
        {"no channels", "a.wav", wav(4, 4, {1, 0, 44100, 16, 2, 88200}), false},
        {"9 channels", "a.wav", wav(4, 4, pcm(9, 44100, 16)), false},
        {"a rate of 12,736,034 Hz", "a.wav", wav(4, 4, pcm(1, 12736034, 16)), false},
        {"a rate of 7,999 Hz", "a.wav", wav(4, 4, pcm(1, 7999, 16)), false},
        {"12 bits a sample", "a.wav", wav(4, 4, {1, 1, 44100, 12, 2, 88200}), false},
        {"a block align of 3 for 16-bit mono", "a.wav", wav(4, 4, {1, 1, 44100, 16, 3, 132300}), false},
        {"a byte rate of 1", "a.wav", wav(4, 4, {1, 1, 44100, 16, 2, 1}), false},
        {"an unknown encoding", "a.wav", wav(4, 4, {0x55, 1, 44100, 16, 2, 88200}), false},
        {"no format chunk", "a.wav", "RIFF" + le32(12) + "WAVEdata" + le32(0), false},
        {"a format chunk of 14 bytes", "a.wav", "RIFF" + le32(22) + "WAVEfmt " + le32(14) + std::string(14, '\1'),
         false},
    };
    for (const auto& fileCase : kCases) {
        // An empty text means the file is accepted. On a mismatch the text is printed too, which
        // tells which check spoke up.
        EXPECT_EQ(soundFileProblem(fileCase.name, fileCase.bytes).empty(), fileCase.accepted)
            << fileCase.what << ": " << soundFileProblem(fileCase.name, fileCase.bytes);
    }
}

} // namespace
