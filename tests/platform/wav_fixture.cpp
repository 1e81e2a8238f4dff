// WAV fixture writer: RIFF header, one fmt chunk, one data chunk.
#include "tests/platform/wav_fixture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr std::uint32_t kSampleRateHz = 22050;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr double kAmplitude = 8000.0; // well below full scale

void put32(std::ofstream& out, std::uint32_t value)
{
    // WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
    // 22 56 00 00. Writing byte by byte keeps this independent of the machine's own byte order.
    for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((value >> shift) & 0xFF));
}

void put16(std::ofstream& out, std::uint16_t value)
{
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

} // namespace

bool writeToneWav(const std::string& path, double seconds, double frequencyHz)
{
    // The fraction is dropped: 0.5 s gives 11025 samples. The length must not be negative.
    const auto sampleCount = static_cast<std::uint32_t>(seconds * kSampleRateHz);
    std::vector<std::int16_t> samples(sampleCount);
    for (std::uint32_t i = 0; i < sampleCount; ++i) {
        samples[i] = static_cast<std::int16_t>(kAmplitude * std::sin(2.0 * M_PI * frequencyHz * i / kSampleRateHz));
    }
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = sampleCount * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 byte header: 4 for "WAVE", 24 for the fmt chunk with its
    // header and 8 for the data chunk's header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRateHz);
    // Bytes per second, then bytes per sample frame: one channel of 16 bits takes 2 bytes.
    put32(out, kSampleRateHz * 2);
    put16(out, 2);
    put16(out, kBitsPerSample);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t sample : samples) put16(out, static_cast<std::uint16_t>(sample));
    // A failed open leaves the stream in a failed state through all the writes, so a single check
    // here covers it.
    return static_cast<bool>(out);
}
