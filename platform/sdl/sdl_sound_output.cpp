// Sound output on SDL2_mixer: effects are fully decoded chunks (WAV or MP3) on mixer channels, kept decoded for
// the next load of the same file within a budget; music streams through the mixer's music stream, which stands in
// for one numbered channel while it plays. Without a usable audio device it opens SDL's dummy driver instead, so
// the game runs on in silence.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/asset_path.h"
#include "platform/sound_file.h"
#include "platform/sound_output.h"
#include "platform/whole_file.h"

struct cSoundClip {
    Mix_Chunk* chunk = nullptr; // an effect
    Mix_Music* music = nullptr; // a stream
    std::string path;
    std::string streamBytes; // what the stream decodes from, while it lives
};

namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kOutputChannels = 2;  // stereo
constexpr int kBufferFrames = 1024; // about 23 ms at 44.1 kHz
constexpr int kMixerFullVolume = MIX_MAX_VOLUME;
constexpr const char* kSilentDriver = "dummy";
constexpr Uint32 kUnusedChunkBudgetBytes = 8u << 20; // decoded effects kept after their last release

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRateHz, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    return openDevice();
}

class cMixerOutput : public cSoundOutput {
public:
    cMixerOutput(int channels, bool noDevice) : channelCount(channels), silent(noDevice)
    {
        Mix_AllocateChannels(channels);
    }

    ~cMixerOutput() override
    {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        freeUnusedChunks();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The bytes checked are the bytes decoded: the file is read once and the mixer decodes it from memory. A
    // stream keeps its bytes and decodes them as it plays; an effect is decoded whole, or kept from before.
    cSoundClip* load(const std::string& path, bool streamed) override
    {
        if (!streamed) {
            if (Mix_Chunk* kept = takeUnusedChunk(path)) return new cSoundClip{kept, nullptr, path, {}};
        }
        std::string bytes, problem;
        if (!readWholeFile(path, kMaxSoundFileBytes, bytes, problem) ||
            !(problem = soundFileProblem(path, bytes)).empty()) {
            Mix_SetError("%s", problem.c_str());
            return nullptr;
        }
        if (streamed) return loadStream(path, std::move(bytes));
        // The memory stream is closed here on every path: the mixer leaves it open when a file is too short to read.
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 0) : nullptr;
        if (memory) SDL_RWclose(memory);
        return chunk ? new cSoundClip{chunk, nullptr, path, {}} : nullptr;
    }

    void release(cSoundClip* clip) override
    {
        if (!clip) return;
        if (clip->music) {
            if (clip == streamClip) stopStream();
            Mix_FreeMusic(clip->music);
        } else {
            keepUnusedChunk(clip->path, clip->chunk);
        }
        delete clip;
    }

    // Volume is set on a free channel before the sound starts, so it is right from the first sample.
    int play(cSoundClip* clip, bool loop, float volume) override
    {
        if (clip->music) stopStream();
        const int channel = freeChannel();
        if (channel < 0) return -1;
        if (!clip->music) {
            setChannelVolume(channel, volume);
            return Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0);
        }
        streamChannel = channel;
        streamClip = clip;
        setChannelVolume(channel, volume);
        if (Mix_PlayMusic(clip->music, loop ? -1 : 1) != 0) {
            streamChannel = -1;
            streamClip = nullptr;
            return -1;
        }
        return channel;
    }

    void stop(int channel) override
    {
        if (isStream(channel))
            stopStream();
        else if (isValid(channel))
            Mix_HaltChannel(channel);
    }

    void setChannelVolume(int channel, float volume) override
    {
        if (!isValid(channel)) return;
        const float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
        const int mixerVolume = static_cast<int>(clamped * kMixerFullVolume + 0.5f);
        if (isStream(channel))
            Mix_VolumeMusic(mixerVolume);
        else
            Mix_Volume(channel, mixerVolume);
    }

    float channelVolume(int channel) const override
    {
        if (!isValid(channel)) return 0.0f;
        const int mixerVolume = isStream(channel) ? Mix_VolumeMusic(-1) : Mix_Volume(channel, -1);
        return static_cast<float>(mixerVolume) / kMixerFullVolume;
    }

    bool isPlaying(int channel) const override
    {
        if (isStream(channel)) return Mix_PlayingMusic() != 0;
        return isValid(channel) && Mix_Playing(channel) != 0;
    }

    void update() override {} // SDL_mixer mixes on the audio thread by itself

    bool isSilent() const override { return silent; }

    std::string lastError() const override { return Mix_GetError(); }

private:
    bool isValid(int channel) const { return channel >= 0 && channel < channelCount; }
    bool isStream(int channel) const { return channel >= 0 && channel == streamChannel; }

    int freeChannel() const
    {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!Mix_Playing(channel) && !(isStream(channel) && Mix_PlayingMusic())) return channel;
        }
        return -1;
    }

    void stopStream()
    {
        if (streamClip) Mix_HaltMusic();
        streamChannel = -1;
        streamClip = nullptr;
    }

    static cSoundClip* loadStream(const std::string& path, std::string bytes)
    {
        auto* clip = new cSoundClip{nullptr, nullptr, path, std::move(bytes)};
        SDL_RWops* memory = SDL_RWFromConstMem(clip->streamBytes.data(), static_cast<int>(clip->streamBytes.size()));
        clip->music = memory ? Mix_LoadMUSType_RW(memory, isWavName(path) ? MUS_WAV : MUS_MP3, 1) : nullptr;
        if (clip->music == nullptr) {
            delete clip;
            return nullptr;
        }
        return clip;
    }

    Mix_Chunk* takeUnusedChunk(const std::string& path)
    {
        const auto found = unusedChunks.find(path);
        if (found == unusedChunks.end()) return nullptr;
        Mix_Chunk* chunk = found->second;
        unusedBytes -= chunk->alen;
        unusedChunks.erase(found);
        return chunk;
    }

    // Effects are few and small; when one more would pass the budget the kept ones make room all at once.
    void keepUnusedChunk(const std::string& path, Mix_Chunk* chunk)
    {
        haltChannelsPlaying(chunk);
        if (unusedChunks.count(path) != 0 || chunk->alen > kUnusedChunkBudgetBytes) {
            Mix_FreeChunk(chunk);
            return;
        }
        if (unusedBytes + chunk->alen > kUnusedChunkBudgetBytes) freeUnusedChunks();
        unusedChunks[path] = chunk;
        unusedBytes += chunk->alen;
    }

    void haltChannelsPlaying(const Mix_Chunk* chunk) const
    {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
        }
    }

    void freeUnusedChunks()
    {
        for (auto& [path, chunk] : unusedChunks) Mix_FreeChunk(chunk);
        unusedChunks.clear();
        unusedBytes = 0;
    }

    int channelCount;
    bool silent;
    int streamChannel = -1; // the channel number the music stream stands in for while it plays
    cSoundClip* streamClip = nullptr;
    std::map<std::string, Mix_Chunk*> unusedChunks; // by path
    Uint32 unusedBytes = 0;
};

} // namespace

std::unique_ptr<cSoundOutput> openSoundOutput(int channelCount, std::string& error)
{
    Mix_Init(MIX_INIT_MP3);
    bool silent = false;
    if (!openDevice()) {
        std::fprintf(stderr, "Sound: no audio output could be opened (%s); the game runs on without sound.\n",
                     SDL_GetError());
        silent = true;
        if (!openSilentDevice()) {
            error = Mix_GetError();
            Mix_Quit();
            return nullptr;
        }
    }
    return std::make_unique<cMixerOutput>(channelCount, silent);
}
