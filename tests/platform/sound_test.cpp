// The sound system on SDL's dummy audio driver: ids, fallbacks, and group volume products on playing channels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sound.h"
#include "tests/platform/wav_fixture.h"

namespace {

constexpr double kLongSeconds = 3.0; // outlasts every test, so playing channels stay playing
// Tolerance for channel volumes: a product of group volumes may come back rounded to a 128th.
constexpr float kVolumeStep = 1.0f / 128.0f;

// Every test gets a new fixture object, and with it a new cSound and freshly written files, so ids
// start over and no volume carries across tests.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL looks at this variable when audio starts, so it must be set before init(). The final
        // 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", audioDriver(), 1);
        folder = std::filesystem::temp_directory_path() / ("glimmerdash-sound-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Explode.wav is the fallback that init() loads as sound 0, so it has to exist by then.
        // The others are there for the tests to load.
        for (const char* name : {"Explode.wav", "music.wav", "jump.wav", "coin.wav"}) {
            ASSERT_TRUE(writeToneWav((folder / name).string(), kLongSeconds, 440.0));
        }
        // Must be set before init(), which already loads from this folder. The closing slash lets
        // a file name follow directly.
        sound.audioPath = folder.string() + "/";
        ASSERT_EQ(sound.init(), 0);
    }

    // SetUp() asks for the driver through this virtual call, so a derived fixture can run the same
    // setup on another driver.
    virtual const char* audioDriver() const { return "dummy"; }

    void TearDown() override
    {
        // The sounds are let go before their files are deleted.
        sound.shutdown();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    cSound sound;
};

TEST_F(SoundTest, InitLoadsTheFallbackAndIdsCountFromOne)
{
    // Sound 0, the fallback, is already counted before a test loads anything.
    EXPECT_EQ(sound.soundCount(), 1u);
    EXPECT_EQ(sound.loadSound("music.wav", false, true, kSoundModeHardware), 1u);
    EXPECT_EQ(sound.loadSound("jump.wav", true, false, kSoundModeHardware), 2u);
    EXPECT_EQ(sound.loadSound("coin.wav", true, false, kSoundModeHardware), 3u);
    // Releasing keeps sound 0 and starts the ids again, so the next load gets 1.
    sound.releaseAll();
    EXPECT_EQ(sound.soundCount(), 1u);
    EXPECT_EQ(sound.loadSound("coin.wav", true, false, kSoundModeHardware), 1u);
}

TEST_F(SoundTest, UnreadableOrEscapingNamesYieldTheFallbackAndKeepCounting)
{
    EXPECT_EQ(sound.loadSound("missing.wav", true, false, kSoundModeHardware), 0u);
    EXPECT_EQ(sound.loadSound("../outside.wav", true, false, kSoundModeHardware), 0u);
    // The two failed loads returned 0 but still used up ids 1 and 2, so this one is 3. Ids
    // therefore follow the order of the load calls, whether or not each succeeds.
    EXPECT_EQ(sound.loadSound("jump.wav", true, false, kSoundModeHardware), 3u);
}

// Loads are typed by the name and checked against the file before decoding; the huge claim would otherwise make
// the WAV decoder allocate about 4 GB for a 45-byte file.
TEST_F(SoundTest, OnlyWavAndMp3FilesThatHoldWhatTheyDeclareLoad)
{
    std::filesystem::copy_file("tests/fixtures/audio/huge_claim.wav", folder / "huge_claim.wav");
    // The same good WAV bytes under other names: .mp3 fails because the content is not MP3 and
    // .ogg because the kind is not accepted, while inner dots and an upper-case .WAV do no harm.
    std::filesystem::copy_file(folder / "jump.wav", folder / "wave.mp3");
    std::filesystem::copy_file(folder / "jump.wav", folder / "wave.ogg");
    std::filesystem::copy_file(folder / "jump.wav", folder / "my..song.WAV");
    std::filesystem::create_directory(folder / "folder.wav");
    const struct {
        const char* name;
        bool loads;
    } kCases[] = {
        {"huge_claim.wav", false}, {"wave.mp3", false},    {"wave.ogg", false},
        {"folder.wav", false},     {"my..song.WAV", true}, {"jump.wav", true},
    };
    for (const auto& fileCase : kCases) {
        // Id 0 stands for the fallback, so any other id means the file itself was loaded.
        EXPECT_EQ(sound.loadSound(fileCase.name, true, false, kSoundModeHardware) != 0, fileCase.loads)
            << fileCase.name;
    }
}

// Chunk sizes that fit but format fields that do not: streamed music once divided by the channel count and sized a
// buffer from the rate, so either killed the game; effects and music alike are refused before decoding.
TEST_F(SoundTest, WavsWithAbsurdFormatFieldsAreRefusedAsMusicAndAsEffects)
{
    for (const char* name : {"zero_channels.wav", "huge_rate.wav"}) {
        std::filesystem::copy_file(std::string("tests/fixtures/audio/") + name, folder / name);
        const unsigned music = sound.loadSound(name, false, true, kSoundModeHardware);
        EXPECT_EQ(music, 0u) << name;
        // The 0 from a refused load can be played like any other id: the fallback sounds, and the
        // caller needs no special case.
        EXPECT_TRUE(sound.play(music)) << name;
        EXPECT_EQ(sound.loadSound(name, true, false, kSoundModeHardware), 0u) << name;
    }
}

// The mixer's failure path for a file too short to read kept the memory stream it was handed.
TEST_F(SoundTest, AFailedLoadLeavesNoAllocationBehind)
{
    std::filesystem::copy_file("tests/fixtures/audio/four_bytes.mp3", folder / "four_bytes.mp3");
    EXPECT_EQ(sound.loadSound("four_bytes.mp3", true, false, kSoundModeHardware), 0u); // error text set up once
    // SDL counts the allocations still outstanding. Taken after the first failure, the number
    // already includes whatever is set up only once, so a later difference comes from the two
    // loads below, one as an effect and one as music.
    const int before = SDL_GetNumAllocations();
    EXPECT_EQ(sound.loadSound("four_bytes.mp3", true, false, kSoundModeHardware), 0u);
    EXPECT_EQ(sound.loadSound("four_bytes.mp3", false, true, kSoundModeHardware), 0u);
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

// A refused sound is reported once, in the game's words, naming the file once.
TEST_F(SoundTest, AnUnloadableSoundIsNamedOnceInTheGamesOwnWords)
{
    std::filesystem::copy_file("tests/fixtures/audio/huge_claim.wav", folder / "huge_claim.wav");
    // Capturing has to begin before the load that prints the report.
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound.loadSound("huge_claim.wav", false, true, kSoundModeHardware), 0u);
    const std::string report = testing::internal::GetCapturedStderr();
    const std::size_t named = report.find("huge_claim.wav");
    ASSERT_NE(named, std::string::npos) << report;
    // The search resumes one character past the first hit, so it finds only a second mention.
    EXPECT_EQ(report.find("huge_claim.wav", named + 1), std::string::npos) << report;
    EXPECT_EQ(report.find("FMOD"), std::string::npos) << report;
    // The word can only come from the way the sound was loaded, as the file's name does not
    // contain it.
    EXPECT_NE(report.find("music"), std::string::npos) << report;
}

TEST_F(SoundTest, UnknownIdPlaysSoundZeroInItsGroup)
{
    // Nothing was loaded under 42. After a successful play, sound.channel holds the channel that
    // was used.
    ASSERT_TRUE(sound.play(42));
    EXPECT_TRUE(sound.isChannelPlaying(sound.channel));
    EXPECT_EQ(sound.channelGroup(sound.channel), sound.groupOf(0));
    // Groups form a tree: the sound's own group, named after its file, sits below sfxGroup, which
    // sits below masterGroup. A channel's volume is the product along that path.
    EXPECT_EQ(sound.groupOf(0)->getParent(), sound.sfxGroup);
    EXPECT_EQ(sound.groupOf(0)->getName(), "Explode.wav");
    EXPECT_EQ(sound.sfxGroup->getParent(), sound.masterGroup);
    EXPECT_EQ(sound.musicGroup->getName(), "music");
}

TEST_F(SoundTest, VolumeIsTheProductOfTheGroupsAndFollowsEveryChange)
{
    const unsigned music = sound.loadSound("music.wav", false, true, kSoundModeHardware);
    const unsigned jump = sound.loadSound("jump.wav", true, false, kSoundModeHardware);
    sound.masterGroup->setVolume(0.5f);
    sound.musicGroup->setVolume(0.5f);
    ASSERT_TRUE(sound.play(music));
    // The next play() overwrites sound.channel, so the number is kept for the later checks.
    const int musicChannel = sound.channel;
    // Master 0.5 times music 0.5 times the sound's own 1 gives 0.25. The effect below passes
    // through master only, with its other groups at 1, and gives 0.5.
    EXPECT_NEAR(sound.channelVolume(musicChannel), 0.25f, kVolumeStep);

    ASSERT_TRUE(sound.play(jump));
    const int jumpChannel = sound.channel;
    EXPECT_NE(jumpChannel, musicChannel);
    EXPECT_NEAR(sound.channelVolume(jumpChannel), 0.5f, kVolumeStep);

    // Changed while both channels play: the effect must fall silent at once and the music, in
    // another branch, must stay as it was.
    sound.sfxGroup->setVolume(0.0f);
    EXPECT_EQ(sound.channelVolume(jumpChannel), 0.0f);
    EXPECT_NEAR(sound.channelVolume(musicChannel), 0.25f, kVolumeStep);

    sound.groupOf(music)->setVolume(0.5f);
    sound.masterGroup->setVolume(1.0f);
    // Now 1 * 0.5 * 0.5, again 0.25. Had only the sound's own change arrived it would be 0.125,
    // and with only the master's 0.5, so the equal result proves both.
    EXPECT_NEAR(sound.channelVolume(musicChannel), 0.25f, kVolumeStep);
}

TEST_F(SoundTest, EachPlayStartsAnotherInstanceAndLoopingMusicPlaysOn)
{
    const unsigned music = sound.loadSound("music.wav", false, true, kSoundModeHardware);
    const unsigned jump = sound.loadSound("jump.wav", true, false, kSoundModeHardware);
    ASSERT_TRUE(sound.play(music));
    const int musicChannel = sound.channel;
    ASSERT_TRUE(sound.play(jump));
    const int firstJump = sound.channel;
    ASSERT_TRUE(sound.play(jump));
    // Playing a sound again takes a second channel and does not restart the first.
    EXPECT_NE(sound.channel, firstJump);
    sound.update();
    EXPECT_TRUE(sound.isChannelPlaying(musicChannel));
    EXPECT_TRUE(sound.isChannelPlaying(firstJump));
}

TEST_F(SoundTest, ReleasingStopsTheReleasedSoundsButNotSoundZero)
{
    const unsigned jump = sound.loadSound("jump.wav", true, false, kSoundModeHardware);
    ASSERT_TRUE(sound.play(jump));
    const int jumpChannel = sound.channel;
    // Played before the release on a channel of its own, to show that releaseAll() leaves it
    // running.
    ASSERT_TRUE(sound.play(0));
    const int fallbackChannel = sound.channel;
    sound.releaseAll();
    EXPECT_FALSE(sound.isChannelPlaying(jumpChannel));
    EXPECT_TRUE(sound.isChannelPlaying(fallbackChannel));
}

TEST_F(SoundTest, AllChannelsBusyTheOldestGivesWay)
{
    const unsigned jump = sound.loadSound("jump.wav", true, false, kSoundModeHardware);
    ASSERT_TRUE(sound.play(jump));
    const int oldest = sound.channel;
    // Counts from 1 because the play above already took a channel. After the loop all
    // kSoundChannels are busy, and the tones are long enough that none has ended.
    for (int started = 1; started < kSoundChannels; ++started) ASSERT_TRUE(sound.play(jump));
    ASSERT_TRUE(sound.play(jump));
    // The extra play still succeeds, by taking over the channel that started first.
    EXPECT_EQ(sound.channel, oldest);
}

// A machine whose audio output cannot be opened: the game runs on in silence with everything else the same.
class SilentSoundTest : public SoundTest {
protected:
    // SDL knows no driver of this name, so opening the output fails. SetUp() still demands that
    // init() returns 0, so falling back to silence counts as success.
    const char* audioDriver() const override { return "no-such-audio-driver"; }
};

TEST_F(SilentSoundTest, FallsBackToSilenceAndStillLoadsAndPlays)
{
    EXPECT_TRUE(sound.isSilent());
    const unsigned music = sound.loadSound("music.wav", false, true, kSoundModeHardware);
    EXPECT_EQ(music, 1u);
    sound.musicGroup->setVolume(0.5f);
    ASSERT_TRUE(sound.play(music));
    // Volumes are worked out as usual without a device: master 1 times music 0.5.
    EXPECT_NEAR(sound.channelVolume(sound.channel), 0.5f, kVolumeStep);
}

} // namespace
