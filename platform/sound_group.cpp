// Sound group volumes.
#include "platform/sound_group.h"

// Holds one group's own volume and reports a change to the listener, which can then read the
// product back.
cSoundGroup::cSoundGroup(std::string groupName, cVolumeListener* volumeListener)
    : name(std::move(groupName)),
      listener(volumeListener)
{}

void cSoundGroup::setVolume(float newVolume)
{
    volume = newVolume;
    if (listener) listener->volumesChanged();
}

// A sound at 0.5 under a group at 0.8 and a master at 0.5 plays at 0.2.
float cSoundGroup::effectiveVolume() const
{
    float product = volume;
    for (const cSoundGroup* group = parent; group; group = group->parent) product *= group->volume;
    return product;
}
