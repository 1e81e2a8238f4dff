// Settings file: lenient reading, the round trip, an atomic save that never leaves half a file, the one
// line that says why a save failed, and where the file lives.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Settings with these volumes and window mode, everything else at its default.
cSettings withVolumes(float music, float effects, bool fullscreen)
{
    cSettings settings;
    settings.musicVolume = music;
    settings.effectsVolume = effects;
    settings.fullscreen = fullscreen;
    return settings;
}

// Reads settings from memory, without a file. What the reader has to say about lines it could not
// use comes back in `note`, which is empty when there was nothing.
cSettings parseText(const std::string& text, std::string& note)
{
    std::istringstream in(text);
    return parseSettings(in, note);
}

// Gives each test an empty folder and the path of a settings file in it that does not exist yet. A
// test puts there what it needs, a file or a folder in its place, and the folder goes when the
// test ends.
class SettingsFile : public ::testing::Test {
protected:
    // A folder of each test's own: CTest runs the tests side by side.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("glimmerdash_settings_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Built from `folder`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    std::string path = (folder / "settings.ini").string();

    void SetUp() override
    {
        // A run that was killed leaves its folder behind, so it is cleared before the test as well
        // as after.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of
    // the statement, so the text is in the file before the test goes on.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

} // namespace

TEST(Settings, RoundTripKeepsEveryValue)
{
    // The volumes are whole tenths, which reading does not snap to another value, so they can be
    // compared exactly. They and the window mode differ from the defaults, so a value lost on the
    // way would show.
    cSettings saved = withVolumes(0.3f, 0.0f, false);
    saved.renderer = eRenderer::opengles2;
    std::string note;
    const cSettings read = parseText(formatSettings(saved), note);
    EXPECT_EQ(read.musicVolume, 0.3f);
    EXPECT_EQ(read.effectsVolume, 0.0f);
    EXPECT_FALSE(read.fullscreen);
    EXPECT_EQ(read.renderer, eRenderer::opengles2);
    EXPECT_EQ(note, "");
}

TEST(Settings, DamagedLinesKeepTheirDefaultsAndTheRestIsRead)
{
    struct cCase {
        const char* text;
        float music;
        float effects;
        bool fullscreen;
        bool noted;
        // Has a default so that only the rows about the renderer need to name one.
        eRenderer renderer = eRenderer::automatic;
    };
    // A note is expected for a value or line that cannot be understood, but not for a number out
    // of range, which is clamped, nor for an unknown key, which is skipped. When a key appears
    // twice, the later line counts. The garbage row ends at its zero byte, because the text is
    // passed on as a C string.
    const cCase cases[] = {
        {"", 1.0f, 1.0f, true, false},
        {"music_volume=0.5\neffects_volume=0.2\nwindow_mode=window\n", 0.5f, 0.2f, false, false},
        {" music_volume = 0.5 \r\n# a comment\n\nfuture_key=7\n", 0.5f, 1.0f, true, false},
        {"music_volume=0.34\neffects_volume=0.96", 0.3f, 1.0f, true, false}, // snapped to the slider's tenths
        {"music_volume=7\neffects_volume=-2\n", 1.0f, 0.0f, true, false},    // clamped
        {"music_volume=loud\neffects_volume=0.4\n", 1.0f, 0.4f, true, true},
        {"music_volume=nan\n", 1.0f, 1.0f, true, true},
        {"music_volume=0.5x\n", 1.0f, 1.0f, true, true},
        {"window_mode=maximised\nmusic_volume=0.2\n", 0.2f, 1.0f, true, true},
        {"music_vol", 1.0f, 1.0f, true, true}, // a file cut short
        {"\x01\xff\xfe garbage\x00", 1.0f, 1.0f, true, true},
        {"renderer=software\n", 1.0f, 1.0f, true, false, eRenderer::software},
        {"renderer=opengl\nrenderer=auto\n", 1.0f, 1.0f, true, false, eRenderer::automatic},
        {"renderer=direct3d\n", 1.0f, 1.0f, true, true}, // not a renderer here: chosen as usual
    };
    for (const cCase& test : cases) {
        std::string note;
        const cSettings read = parseText(test.text, note);
        EXPECT_EQ(read.musicVolume, test.music) << test.text;
        EXPECT_EQ(read.effectsVolume, test.effects) << test.text;
        EXPECT_EQ(read.fullscreen, test.fullscreen) << test.text;
        EXPECT_EQ(read.renderer, test.renderer) << test.text;
        // Only whether there is a note is compared here, not its wording.
        EXPECT_EQ(!note.empty(), test.noted) << test.text << ": " << note;
    }
}

TEST(Settings, ControlsAndAidsMakeTheRoundTrip)
{
    cSettings saved;
    rebind(saved.controls, {eSeat::player, eAction::jump, false, 1}, {eBindingKind::key, 0x25, 0}); // K
    // The third member of the slot goes with the kind of input: false for the key above, true for
    // this pad axis.
    rebind(saved.controls, {eSeat::arenaRight, eAction::left, true, 0}, {eBindingKind::padAxisLow, 2, 0});
    saved.aids = {70, true, true, true, true};
    saved.ghost = true;
    std::string note;
    const cSettings read = parseText(formatSettings(saved), note);
    EXPECT_EQ(read.controls, saved.controls);
    EXPECT_EQ(read.aids, saved.aids);
    EXPECT_TRUE(read.ghost);
    EXPECT_EQ(note, "");
    // Untouched settings take the same trip, so the writer must also put the defaults in a form
    // that the reader accepts.
    const cSettings defaults = parseText(formatSettings(cSettings{}), note);
    EXPECT_EQ(defaults.controls, defaultControls());
    EXPECT_FALSE(defaults.ghost);
}

// A damaged entry keeps its own default, and only its own: the line after it is still read.
TEST(Settings, ADamagedControlOrAidFallsBackToItsDefaultWithANote)
{
    const cActionBindings defaultJump = defaultControls().of(eSeat::player, eAction::jump);
    const char* damaged[] = {
        "control.player.jump=W NOSUCHKEY | PAD_A\n",  // a key without a name
        "control.player.jump=W SPACE UP K | PAD_A\n", // more keys than an action holds
        "control.player.jump=W PAD_A | PAD_B\n",      // a pad input among the keys
        "control.player.jump=W SPACE\n",              // no pad side
        "control.player.fly=W | PAD_A\n",             // no such action
        "game_speed=55\n",                            // not one of the steps
        "sturdy_crayon=yes\n",
        "ghost=yes\n",
    };
    for (const char* line : damaged) {
        std::string note;
        // The damaged line comes first and two good ones follow, so one text shows both the
        // fallback and that reading goes on.
        const cSettings read = parseText(std::string(line) + "control.player.left=K | PAD_X\nlonger_time=on\n", note);
        // Each row damages one setting, but all are checked for each row: those it does not
        // mention must be at their defaults anyway.
        EXPECT_EQ(read.controls.of(eSeat::player, eAction::jump), defaultJump) << line;
        EXPECT_EQ(read.aids.gameSpeedPercent, 100) << line;
        EXPECT_FALSE(read.aids.sturdyCrayon) << line;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(read.controls.of(eSeat::player, eAction::left).keys[0], (cBinding{eBindingKind::key, 0x25, 0}))
            << line;
        EXPECT_TRUE(read.aids.longerTime) << line;
        EXPECT_EQ(note, "line 1 not understood, its setting keeps its default") << line;
    }
}

TEST_F(SettingsFile, SaveThenLoadGivesTheSameSettingsAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(saveSettings(path, withVolumes(0.7f, 0.1f, false)));
    ASSERT_TRUE(saveSettings(path, withVolumes(0.6f, 0.1f, false))); // replaces the first
    const cSettings read = loadSettings(path);
    EXPECT_EQ(read.musicVolume, 0.6f);
    EXPECT_EQ(read.effectsVolume, 0.1f);
    EXPECT_FALSE(read.fullscreen);
    // Counts the entries of the folder, with a default-made iterator as the end. A temporary file
    // left beside the settings would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(SettingsFile, MissingOrUnreadableFilesGiveTheDefaults)
{
    EXPECT_EQ(loadSettings(path).musicVolume, 1.0f); // missing
    std::filesystem::create_directories(path);       // a folder where the file should be
    const cSettings read = loadSettings(path);
    EXPECT_EQ(read.effectsVolume, 1.0f);
    EXPECT_TRUE(read.fullscreen);
}

TEST_F(SettingsFile, AFailedSaveKeepsTheOldFile)
{
    write("music_volume=0.2\n");
    // A folder with the temporary file's name cannot be opened for writing, so the save fails
    // before it reaches the old file.
    std::filesystem::create_directories(path + ".new"); // the temporary file cannot be written
    EXPECT_FALSE(saveSettings(path, withVolumes(0.9f, 0.9f, true)));
    EXPECT_EQ(loadSettings(path).musicVolume, 0.2f);
}

TEST_F(SettingsFile, AFailedSaveSaysOnOneLineWhatCouldNotBeMadeAndWhy)
{
    write("music_volume=0.2\n");
    // `path` is a plain file by now, so making a folder below it fails with ENOTDIR.
    const std::string under = path + "/glimmerdash"; // a folder that would have to live inside a plain file
    const std::string temporary = path + ".new";
    // The target itself is a folder here, and a file cannot be renamed over a folder: the system
    // answers EISDIR.
    std::filesystem::create_directories(folder / "taken" / "settings.ini" / "inside"); // a folder in the way
    const std::string taken = (folder / "taken" / "settings.ini").string();
    struct cCase {
        std::string path;
        std::string line;
    };
    // One row for each step of a save that can fail, in their order: making the folder, writing
    // the temporary file, renaming it over the target.
    const cCase cases[] = {
        {under + "/settings.ini",
         "Settings folder " + under + " could not be created: " + std::strerror(ENOTDIR) + "\n"},
        {path, "Settings " + temporary + " could not be written: " + std::strerror(EISDIR) + "\n"},
        {taken, "Settings " + taken + " could not be replaced: " + std::strerror(EISDIR) + "\n"},
    };
    // Blocks the temporary file of the second row only. The third row has its own folder, where
    // that file can be written, so it gets as far as the rename.
    std::filesystem::create_directories(temporary);
    for (const cCase& test : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(saveSettings(test.path, withVolumes(0.9f, 0.9f, true)));
        // The whole output is compared, so a second line or a missing line end fails too. The
        // reason is taken from strerror, as its text depends on the system.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), test.line);
    }
    EXPECT_EQ(loadSettings(path).musicVolume, 0.2f);
    EXPECT_FALSE(std::filesystem::exists(taken + ".new")); // the file that could not be renamed is gone
}

TEST_F(SettingsFile, SavingMakesTheMissingFolders)
{
    // Two levels are missing, so creating only the last folder would not be enough.
    const std::string deeper = (folder / "a" / "b" / "settings.ini").string();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(saveSettings(deeper, withVolumes(0.4f, 1.0f, true)));
    // A save that succeeds prints nothing, even when it had to make folders.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(loadSettings(deeper).musicVolume, 0.4f);
}

TEST(Settings, TheFileLivesInTheUsersDataFolder)
{
    struct cCase {
        // Null stands for a variable that is not set, "" for one set to nothing. Both are treated
        // alike: the next choice is used, and with neither variable the path is empty.
        const char* xdgDataHome;
        const char* home;
        const char* path;
    };
    const cCase cases[] = {
        {"/x/data", "/home/p", "/x/data/glimmerdash/settings.ini"},
        {"/x/data/", "/home/p", "/x/data/glimmerdash/settings.ini"},
        {nullptr, "/home/p", "/home/p/.local/share/glimmerdash/settings.ini"},
        {"", "/home/p", "/home/p/.local/share/glimmerdash/settings.ini"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    // A null pointer must not be streamed as text, so the failure message puts a word in its
    // place.
    for (const cCase& test : cases)
        EXPECT_EQ(settingsPathFor(test.xdgDataHome, test.home), test.path)
            << (test.xdgDataHome ? test.xdgDataHome : "(unset)") << " " << (test.home ? test.home : "(unset)");
}
