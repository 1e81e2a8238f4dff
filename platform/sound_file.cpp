// Checks by the file's kind: RIFF/WAVE chunk sizes against the file's length and its format block's fields against
// what can be played, an MP3's ID3 tag or frame sync.
#include "platform/sound_file.h"

#include <cstdint>

#include "platform/asset_path.h"

namespace {

constexpr std::size_t kRiffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8; // four-character id, little-endian size
constexpr std::size_t kFormatBytes = 16;     // encoding, channels, rate, byte rate, block align, bits
constexpr std::size_t kExtensibleBytes = 40; // the above, then the sub-format whose first two bytes are its encoding
constexpr std::size_t kSubFormatAt = 24;
constexpr unsigned kMaxChannels = 8; // the mixer plays 1 or 2; more are mixed down
constexpr std::uint32_t kMinRateHz = 8000;
constexpr std::uint32_t kMaxRateHz = 192000;

enum eWavEncoding : std::uint16_t {
    kWavPcm = 1,
    kWavFloat = 3,
    kWavALaw = 6,
    kWavMuLaw = 7,
    kWavExtensible = 0xFFFE,
};

bool endsWith(const std::string& name, const char* extension)
{
    const std::string wanted(extension);
    if (name.size() < wanted.size()) return false;
    std::string tail = name.substr(name.size() - wanted.size());
    lowerCaseAscii(tail);
    return tail == wanted;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t littleEndian32(const std::string& bytes, std::size_t at) { return littleEndian(bytes, at, 4); }
std::uint16_t littleEndian16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(littleEndian(bytes, at, 2));
}

bool bitsFitEncoding(std::uint16_t encoding, std::uint16_t bits)
{
    switch (encoding) {
    case kWavPcm: return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kWavFloat: return bits == 32 || bits == 64;
    default: return bits == 8; // A-law, mu-law
    }
}

// The decoders divide by the channel count and size buffers from the rate, so every field is checked against the
// others before any of them is used.
std::string formatProblem(const std::string& bytes, std::size_t at, std::uint64_t size)
{
    if (size < kFormatBytes) return "its format chunk is too short";
    std::uint16_t encoding = littleEndian16(bytes, at);
    const std::uint16_t channels = littleEndian16(bytes, at + 2);
    const std::uint32_t rate = littleEndian32(bytes, at + 4);
    const std::uint32_t byteRate = littleEndian32(bytes, at + 8);
    const std::uint16_t blockAlign = littleEndian16(bytes, at + 12);
    const std::uint16_t bits = littleEndian16(bytes, at + 14);
    if (encoding == kWavExtensible) {
        if (size < kExtensibleBytes) return "its extensible format chunk is too short";
        encoding = littleEndian16(bytes, at + kSubFormatAt);
    }
    if (encoding != kWavPcm && encoding != kWavFloat && encoding != kWavALaw && encoding != kWavMuLaw)
        return "its encoding " + std::to_string(encoding) + " is not PCM, float, A-law or mu-law";
    if (channels < 1 || channels > kMaxChannels)
        return "it has " + std::to_string(channels) + " channels, not 1 to " + std::to_string(kMaxChannels);
    if (rate < kMinRateHz || rate > kMaxRateHz)
        return "its sample rate of " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRateHz) + " to " +
               std::to_string(kMaxRateHz) + " Hz";
    if (!bitsFitEncoding(encoding, bits)) return std::to_string(bits) + " bits a sample do not fit its encoding";
    if (blockAlign != channels * bits / 8)
        return "its block align of " + std::to_string(blockAlign) + " bytes does not match its channels and bits";
    if (byteRate != std::uint64_t{rate} * blockAlign)
        return "its byte rate of " + std::to_string(byteRate) + " does not match its sample rate and block align";
    return {};
}

std::string wavProblem(const std::string& bytes)
{
    if (bytes.size() < kRiffHeaderBytes || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "it is not a RIFF/WAVE file";
    if (littleEndian32(bytes, 4) > bytes.size() - kChunkHeaderBytes) return "its RIFF size is larger than the file";
    // Chunks are padded to even lengths; every one, the data chunk above all, must end inside the file, and every
    // format chunk must describe something playable.
    bool formatSeen = false;
    std::size_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::uint64_t size = littleEndian32(bytes, at + 4);
        if (at + kChunkHeaderBytes + size > bytes.size())
            return "chunk \"" + printableName(bytes.substr(at, 4)) + "\" claims more bytes than the file holds";
        if (bytes.compare(at, 4, "fmt ") == 0) {
            const std::string problem = formatProblem(bytes, at + kChunkHeaderBytes, size);
            if (!problem.empty()) return problem;
            formatSeen = true;
        }
        at += kChunkHeaderBytes + size + (size & 1u);
    }
    return formatSeen ? std::string() : "it has no format chunk";
}

std::string mp3Problem(const std::string& bytes)
{
    const bool tagged = bytes.compare(0, 3, "ID3") == 0;
    // The frame sync SDL_mixer itself recognises as MPEG audio.
    const bool framed = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                        (static_cast<unsigned char>(bytes[1]) & 0xE6) == 0xE2;
    return tagged || framed ? std::string() : "it starts with neither an ID3 tag nor an MPEG audio frame";
}

} // namespace

bool isWavName(const std::string& name) { return endsWith(name, ".wav"); }

std::string soundFileProblem(const std::string& name, const std::string& bytes)
{
    if (bytes.size() > kMaxSoundFileBytes)
        return "it is larger than " + std::to_string(kMaxSoundFileBytes >> 20) + " MB";
    if (isWavName(name)) return wavProblem(bytes);
    if (endsWith(name, ".mp3")) return mp3Problem(bytes);
    return "it is neither a .wav nor an .mp3 file";
}
