// Sound output on SDL2_mixer: clips are fully decoded chunks (WAV or MP3) on mixer channels. Without a usable audio
// device it opens SDL's dummy driver instead, so the game runs on in silence.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/asset_path.h"
#include "platform/sound_file.h"
#include "platform/sound_output.h"
#include "platform/whole_file.h"

struct cSoundClip {
    Mix_Chunk* chunk;
};

namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kOutputChannels = 2;    // stereo
constexpr int kBufferFrames = 1024;   // about 23 ms at 44.1 kHz
constexpr int kMixerFullVolume = MIX_MAX_VOLUME;
constexpr const char* kSilentDriver = "dummy";

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRateHz, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    return openDevice();
}

class cMixerOutput : public cSoundOutput {
public:
    cMixerOutput(int channelCount, bool silent) : channelCount(channelCount), silent(silent) {
        Mix_AllocateChannels(channelCount);
    }

    ~cMixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The bytes checked are the bytes decoded: the file is read once and the mixer decodes it from memory.
    cSoundClip* load(const std::string& path) override {
        std::string bytes, problem;
        if (!readWholeFile(path, kMaxSoundFileBytes, bytes, problem) ||
            !(problem = soundFileProblem(path, bytes)).empty()) {
            Mix_SetError("\"%s\": %s", printableName(path).c_str(), problem.c_str());
            return nullptr;
        }
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
        return chunk ? new cSoundClip{chunk} : nullptr;
    }

    void release(cSoundClip* clip) override {
        if (!clip) return;
        Mix_FreeChunk(clip->chunk);
        delete clip;
    }

    // Volume is set on a free channel before the sound starts, so it is right from the first sample.
    int play(cSoundClip* clip, bool loop, float volume) override {
        const int channel = freeChannel();
        if (channel < 0) return -1;
        setChannelVolume(channel, volume);
        return Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0);
    }

    void stop(int channel) override {
        if (isValid(channel)) Mix_HaltChannel(channel);
    }

    void setChannelVolume(int channel, float volume) override {
        if (!isValid(channel)) return;
        const float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
        Mix_Volume(channel, static_cast<int>(clamped * kMixerFullVolume + 0.5f));
    }

    float channelVolume(int channel) const override {
        if (!isValid(channel)) return 0.0f;
        return static_cast<float>(Mix_Volume(channel, -1)) / kMixerFullVolume;
    }

    bool isPlaying(int channel) const override { return isValid(channel) && Mix_Playing(channel) != 0; }

    void update() override {}  // SDL_mixer mixes on the audio thread by itself

    bool isSilent() const override { return silent; }

    std::string lastError() const override { return Mix_GetError(); }

private:
    bool isValid(int channel) const { return channel >= 0 && channel < channelCount; }

    int freeChannel() const {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    int channelCount;
    bool silent;
};

}  // namespace

std::unique_ptr<cSoundOutput> openSoundOutput(int channelCount, std::string& error) {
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
