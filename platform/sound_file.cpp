// Checks by the file's kind: RIFF/WAVE chunk sizes against the file's length, an MP3's ID3 tag or frame sync.
#include "platform/sound_file.h"

#include <cstdint>

#include "platform/asset_path.h"

namespace {

constexpr std::size_t kRiffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8; // four-character id, little-endian size

bool endsWith(const std::string& name, const char* extension)
{
    const std::string wanted(extension);
    if (name.size() < wanted.size()) return false;
    std::string tail = name.substr(name.size() - wanted.size());
    lowerCaseAscii(tail);
    return tail == wanted;
}

std::uint32_t littleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string wavProblem(const std::string& bytes)
{
    if (bytes.size() < kRiffHeaderBytes || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "not a RIFF/WAVE file";
    if (littleEndian32(bytes, 4) > bytes.size() - kChunkHeaderBytes) return "its RIFF size is larger than the file";
    // Chunks are padded to even lengths; every one, the data chunk above all, must end inside the file.
    std::size_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::uint64_t size = littleEndian32(bytes, at + 4);
        if (at + kChunkHeaderBytes + size > bytes.size())
            return "chunk \"" + bytes.substr(at, 4) + "\" claims more bytes than the file holds";
        at += kChunkHeaderBytes + size + (size & 1u);
    }
    return {};
}

std::string mp3Problem(const std::string& bytes)
{
    const bool tagged = bytes.compare(0, 3, "ID3") == 0;
    // The frame sync SDL_mixer itself recognises as MPEG audio.
    const bool framed = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                        (static_cast<unsigned char>(bytes[1]) & 0xE6) == 0xE2;
    return tagged || framed ? std::string() : "starts with neither an ID3 tag nor an MPEG audio frame";
}

} // namespace

bool isWavName(const std::string& name) { return endsWith(name, ".wav"); }

std::string soundFileProblem(const std::string& name, const std::string& bytes)
{
    if (bytes.size() > kMaxSoundFileBytes) return "larger than " + std::to_string(kMaxSoundFileBytes >> 20) + " MB";
    if (isWavName(name)) return wavProblem(bytes);
    if (endsWith(name, ".mp3")) return mp3Problem(bytes);
    return "neither a .wav nor an .mp3 file";
}
