// The game's volumes reach the sound groups here, and only here: after every step on the options screen, after the
// settings are restored, and whenever new music is loaded.
#include "game/game.h"

#include "platform/sound.h"

namespace {

void setGroupVolume(cSoundGroup* group, float volume)
{
    if (group != nullptr) group->setVolume(volume);
}

} // namespace

void cGame::applyVolumes()
{
    setGroupVolume(gSound->musicGroup, volumes.music);
    setGroupVolume(gSound->sfxGroup, volumes.effects);
}
