// Sound system: sounds from "assets/audio/" under small ids (sound 0, "Explode.wav", is the fallback), each with a
// group of its own under "music" or "sfx", both under the master group; 32 channels; failures are reported and
// the game goes on.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/sound_group.h"
#include "platform/sound_output.h"

using SoundMode = unsigned;

constexpr SoundMode kSoundModeHardware = 0x20; // what every caller passes as mode
constexpr int kSoundChannels = 32;

// Results reported through check(); 0 is success.
enum eSoundResult : int {
    kSoundOk = 0,
    kSoundFileNotOpened = 1,
    kSoundNoFreeChannel = 2,
    kSoundNoOutput = 3,
};

struct cSoundEntry {
    cSoundClip* sound = nullptr;
    std::unique_ptr<cSoundGroup> group; // named after the file
    bool loop = false;
};

class cSound : public cVolumeListener {
public:
    cSound();
    ~cSound() override;
    cSound(const cSound&) = delete;
    cSound& operator=(const cSound&) = delete;

    tResult init();
    unsigned loadSound(std::string name, const bool& sfx, const bool& loop, const SoundMode& mode);
    bool play(unsigned id);
    void update();
    void releaseAll();
    void shutdown();
    bool check(int result);

    std::size_t soundCount() const { return soundTable.size(); }
    cSoundGroup* groupOf(unsigned id) const;
    const cSoundGroup* channelGroup(int channelIndex) const; // group of the sound on that channel, null when idle
    bool isSilent() const { return output && output->isSilent(); }
    bool isChannelPlaying(int channelIndex) const;
    float channelVolume(int channelIndex) const; // as the output plays it, 0..1

    void volumesChanged() override;

    std::unique_ptr<cSoundOutput> output;
    int channel = -1; // channel of the sound started last
    cSoundGroup* masterGroup = nullptr;
    cSoundGroup* musicGroup = nullptr;
    cSoundGroup* sfxGroup = nullptr;
    int lastResult = kSoundOk;
    std::string audioPath;
    std::map<unsigned, cSoundEntry> soundTable;

private:
    void createGroups();
    bool report(int result, const std::string& description);
    const cSoundEntry* playable(unsigned id) const;
    int oldestChannel() const;
    void forgetChannelsOf(const cSoundGroup* group);
    void releaseEntry(cSoundEntry& entry);

    std::vector<std::unique_ptr<cSoundGroup>> fixedGroups; // master, music, sfx
    std::vector<const cSoundGroup*> channelGroups;         // group each channel plays in, null when idle
    std::vector<unsigned long> channelStarts;              // start order of each channel's sound
    unsigned long startCount = 0;
};

extern cSound* gSound;
