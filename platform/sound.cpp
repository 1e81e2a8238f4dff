// cSound: the sound table, playing through per-sound groups, and the group volume products on every channel.
#include "platform/sound.h"

#include <string>

#include "app/error.h"
#include "platform/asset_folder.h"
#include "platform/asset_path.h"

// Keeps clips in a table under ids counted from 0 and plays them by id on the output's channels.
// init comes first: it opens the output, builds the group tree and loads the fallback. play notes
// for each channel the group it plays in and a start number; volumesChanged uses the groups to
// reach running sounds, and oldestChannel uses the numbers to choose which one gives way. The
// channel records hold plain pointers to groups owned by the table, so a release clears them
// before the group goes.
cSound* gSound = nullptr;

namespace {

constexpr const char* kFallbackSoundName = "Explode.wav";

} // namespace

cSound::cSound() : audioPath(assetPath("audio/")) {}

cSound::~cSound()
{
    // shutdown returns at once when no output is open, so entries left by loads that failed
    // without one are cleared separately below.
    shutdown();
    soundTable.clear();
}

tResult cSound::init()
{
    // A repeated call succeeds and leaves the loaded sounds and groups as they are.
    if (output) return kResultOk;
    std::string error;
    output = openSoundOutput(kSoundChannels, error);
    if (!output) {
        report(kSoundNoOutput, error);
        return kResultFail;
    }
    channelGroups.assign(kSoundChannels, nullptr);
    channelStarts.assign(kSoundChannels, 0);
    createGroups();
    // Relies on the table being empty: ids come from its size, and playable looks for the fallback
    // under 0.
    loadSound(kFallbackSoundName, true, false, kSoundModeHardware);
    return kResultOk;
}

// The three raw pointers stay valid as the vector grows, because it holds owning pointers and the
// groups themselves do not move. Each group gets this object as listener, so setVolume on one of
// them ends in volumesChanged.
void cSound::createGroups()
{
    fixedGroups.clear();
    fixedGroups.push_back(std::make_unique<cSoundGroup>("master", this));
    fixedGroups.push_back(std::make_unique<cSoundGroup>("music", this));
    fixedGroups.push_back(std::make_unique<cSoundGroup>("sfx", this));
    masterGroup = fixedGroups[0].get();
    musicGroup = fixedGroups[1].get();
    sfxGroup = fixedGroups[2].get();
    masterGroup->addGroup(*musicGroup);
    masterGroup->addGroup(*sfxGroup);
}

bool cSound::check(int result) { return report(result, output ? output->lastError() : std::string()); }

// What failed, in the game's words, then why.
bool cSound::report(int result, const std::string& description)
{
    if (result == kSoundOk) return true;
    std::string text;
    switch (result) {
    case kSoundNoFreeChannel: text = "No channel is free to play a sound on"; break;
    case kSoundNoOutput: text = "Sound cannot start"; break;
    default: text = "Sound error " + std::to_string(result); break;
    }
    if (!description.empty()) text += ": " + description;
    showError(text.c_str());
    return false;
}

// The id is the table's size before the entry is added, so a failed load uses one up too: with ids
// 0 and 1 taken and the next load failing as 2, the one after gets 3. A failure returns 0, which
// play resolves to the fallback. Names are not compared, so loading a file twice gives two ids
// with separate groups.
unsigned cSound::loadSound(std::string name, const bool& sfx, const bool& loop, const SoundMode& /*mode*/)
{
    const unsigned id = static_cast<unsigned>(soundTable.size());
    cSoundEntry& entry = soundTable[id];
    const bool bare = isBareAssetName(name);
    if (output && bare) entry.sound = output->load(audioPath + name, !sfx); // music streams
    if (!entry.sound) {
        // The empty entry stays so that ids keep counting; playing it plays sound 0.
        lastResult = kSoundFileNotOpened;
        const std::string why = !bare    ? "the name is not a bare file name"
                                : output ? output->lastError()
                                         : "no sound output";
        showError(("Sound \"" + printableName(audioPath + name) + "\" cannot be loaded as " +
                   (sfx ? "an effect" : "music") + ": " + why)
                      .c_str());
        return 0;
    }
    lastResult = kSoundOk;
    entry.loop = loop;
    entry.group = std::make_unique<cSoundGroup>(name, this);
    (sfx ? sfxGroup : musicGroup)->addGroup(*entry.group);
    return id;
}

// An entry returned here has a group as well as a clip, since loadSound sets both and releaseEntry
// drops both; play uses the group without a check for that reason.
const cSoundEntry* cSound::playable(unsigned id) const
{
    const auto found = soundTable.find(id);
    if (found != soundTable.end() && found->second.sound) return &found->second;
    const auto fallback = soundTable.find(0);
    return fallback != soundTable.end() && fallback->second.sound ? &fallback->second : nullptr;
}

bool cSound::play(unsigned id)
{
    const cSoundEntry* entry = playable(id);
    if (!entry || !output) return false;
    int started = output->play(entry->sound, entry->loop, entry->group->effectiveVolume());
    if (started < 0) {
        // Every channel busy: the oldest sound gives way, as a sound library reuses its channels.
        output->stop(oldestChannel());
        started = output->play(entry->sound, entry->loop, entry->group->effectiveVolume());
    }
    if (started < 0) return check(kSoundNoFreeChannel);
    channel = started;
    channelGroups[static_cast<std::size_t>(started)] = entry->group.get();
    // Counted up before it is stored, so the first sound gets 1 and a channel that was never used,
    // still at 0, ranks as older than the rest.
    channelStarts[static_cast<std::size_t>(started)] = ++startCount;
    return true;
}

// With start numbers 7, 4 and 9 on the first three channels and higher ones elsewhere, the result
// is 1. Numbers are not reset when a sound ends; play asks only after the output found no free
// channel.
int cSound::oldestChannel() const
{
    int oldest = 0;
    for (int index = 1; index < kSoundChannels; ++index) {
        if (channelStarts[static_cast<std::size_t>(index)] < channelStarts[static_cast<std::size_t>(oldest)]) {
            oldest = index;
        }
    }
    return oldest;
}

void cSound::volumesChanged()
{
    if (!output) return;
    for (int index = 0; index < kSoundChannels; ++index) {
        const cSoundGroup* group = channelGroups[static_cast<std::size_t>(index)];
        // The group stays recorded after its sound ends until the next update, hence the second
        // test. Volumes are recomputed for every playing channel, whichever group changed.
        if (group && output->isPlaying(index)) output->setChannelVolume(index, group->effectiveVolume());
    }
}

void cSound::update()
{
    if (!output) return;
    output->update();
    for (int index = 0; index < kSoundChannels; ++index) {
        if (!output->isPlaying(index)) channelGroups[static_cast<std::size_t>(index)] = nullptr;
    }
}

// Needs an open output. That holds because groups are made only for clips an output loaded, and
// shutdown releases them before it drops the output.
void cSound::forgetChannelsOf(const cSoundGroup* group)
{
    for (int index = 0; index < kSoundChannels; ++index) {
        if (channelGroups[static_cast<std::size_t>(index)] != group) continue;
        output->stop(index);
        channelGroups[static_cast<std::size_t>(index)] = nullptr;
    }
}

void cSound::releaseEntry(cSoundEntry& entry)
{
    // Channels go first: they point at the group destroyed at the end of this method.
    if (entry.group) forgetChannelsOf(entry.group.get());
    if (entry.sound) output->release(entry.sound);
    entry.sound = nullptr;
    entry.group.reset();
}

// Entry 0 stays, so the fallback still plays and the next load gets id 1 again. Ids handed out
// earlier then mean the fallback or whatever is loaded in their place.
void cSound::releaseAll()
{
    for (auto entry = soundTable.begin(); entry != soundTable.end();) {
        if (entry->first == 0) {
            ++entry;
            continue;
        }
        releaseEntry(entry->second);
        entry = soundTable.erase(entry);
    }
}

void cSound::shutdown()
{
    if (!output) return;
    releaseAll();
    const auto fallback = soundTable.find(0);
    if (fallback != soundTable.end()) releaseEntry(fallback->second);
    soundTable.clear();
    // Dropped only after the clips were given back through it. With the table empty as well, a
    // later init can start over with the fallback at 0.
    output.reset();
    masterGroup = musicGroup = sfxGroup = nullptr;
    fixedGroups.clear();
    channel = -1;
}

cSoundGroup* cSound::groupOf(unsigned id) const
{
    const auto found = soundTable.find(id);
    return found == soundTable.end() ? nullptr : found->second.group.get();
}

bool cSound::isChannelPlaying(int channelIndex) const { return output && output->isPlaying(channelIndex); }

float cSound::channelVolume(int channelIndex) const { return output ? output->channelVolume(channelIndex) : 0.0f; }

const cSoundGroup* cSound::channelGroup(int channelIndex) const
{
    // The vector is empty until init has opened an output.
    if (channelIndex < 0 || channelIndex >= kSoundChannels || channelGroups.empty()) return nullptr;
    return channelGroups[static_cast<std::size_t>(channelIndex)];
}
