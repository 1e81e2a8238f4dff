// A node of the volume tree (master over "music" and "sfx", one group per sound below those): a playing sound's
// volume is the product of the volumes from its group up to the master.
#pragma once

#include <string>

class cVolumeListener {
public:
    virtual ~cVolumeListener() = default;
    virtual void volumesChanged() = 0;
};

class cSoundGroup {
public:
    cSoundGroup(std::string groupName, cVolumeListener* volumeListener);
    cSoundGroup(const cSoundGroup&) = delete;
    cSoundGroup& operator=(const cSoundGroup&) = delete;

    // 0.0 silent to 1.0 full; takes effect at once for sounds playing in this group or below it.
    void setVolume(float newVolume);
    float getVolume() const { return volume; }
    float effectiveVolume() const;
    void addGroup(cSoundGroup& child) { child.parent = this; }
    cSoundGroup* getParent() const { return parent; }
    const std::string& getName() const { return name; }

private:
    std::string name;
    cVolumeListener* listener;
    cSoundGroup* parent = nullptr;
    float volume = 1.0f;
};
