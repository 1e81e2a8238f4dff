// Sound files through the game's sound table on the dummy audio output: the input is tried as a WAV and as an MP3,
// each loaded as an effect (decoded whole) and as music (streamed), played, and released. Any bytes either load
// or are refused; a refused load yields id 0, the fallback sound.
#include "tests/fuzz/fuzz_game.h"

#include "platform/sound.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGameOnce();
    // Decoded effects are kept by file name, so every input gets names of its own.
    static unsigned long serial = 0;
    ++serial;
    gSound->audioPath = scratchFolder().string() + "/";
    for (const char* extension : {".wav", ".mp3"}) {
        const std::string name = "fuzz" + std::to_string(serial) + extension;
        writeScratchFile(name, data, size);
        const unsigned effect = gSound->loadSound(name, true, false, kSoundModeHardware);
        const unsigned music = gSound->loadSound(name, false, true, kSoundModeHardware);
        if ((effect != 0 && effect != 1) || (music != 0 && music != 2)) std::abort(); // ids count on either way
        gSound->play(effect);
        gSound->play(music);
        gSound->update();
        gSound->releaseAll();
        std::filesystem::remove(scratchFolder() / name);
    }
    return 0;
}
