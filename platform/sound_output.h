// The audio library behind cSound: decoded or streamed clips played on numbered channels at a volume. When no output
// device can be opened the output runs silent, and loading and playing behave the same.
#pragma once

#include <memory>
#include <string>

struct cSoundClip;

class cSoundOutput {
public:
    virtual ~cSoundOutput() = default;
    // Null on failure, see lastError(). A streamed clip is decoded while it plays instead of whole at load; one
    // streamed clip plays at a time, and starting another stops it.
    virtual cSoundClip* load(const std::string& path, bool streamed) = 0;
    virtual void release(cSoundClip* clip) = 0;                      // stops channels playing it
    virtual int play(cSoundClip* clip, bool loop, float volume) = 0; // channel, or -1 when none is free
    virtual void stop(int channel) = 0;
    virtual void setChannelVolume(int channel, float volume) = 0;
    virtual float channelVolume(int channel) const = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void update() = 0;
    virtual bool isSilent() const = 0;
    virtual std::string lastError() const = 0; // the library's own description of the last failure
};

// Opens the system's audio output with the given number of channels, falling back to silent output; null only when
// the audio library itself cannot start (error says why).
std::unique_ptr<cSoundOutput> openSoundOutput(int channelCount, std::string& error);
