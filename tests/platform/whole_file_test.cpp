// Whole-file reads that refuse folders, devices and huge files, and writes that replace a file only when complete.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/whole_file.h"

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("glimmerdash-whole-file-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(WholeFileTest, ReadsOnlyPlainFilesOfASaneSize)
{
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // it is read. It is 16 bytes long, which the limits below depend on.
    std::ofstream(path("script.txt")) << "1-30 down RIGHT\n";
    // Besides the plain file there are a missing one, a folder, a device that never ends and one
    // that reads as empty, so an empty result must not pass for success.
    const struct {
        std::string path;
        bool read;
    } kCases[] = {
        {path("script.txt"), true}, {path("missing.txt"), false}, {folder.string(), false},
        {"/dev/zero", false},       {"/dev/null", false},
    };
    for (const auto& readCase : kCases) {
        std::string bytes, error;
        EXPECT_EQ(readWholeFile(readCase.path, 1024, bytes, error), readCase.read) << readCase.path;
        // The error text is set exactly when the read fails.
        EXPECT_EQ(error.empty(), readCase.read) << readCase.path << ": " << error;
    }
    std::string bytes, error;
    // The limit is inclusive: 16 bytes pass with a limit of 16 and fail with 15.
    ASSERT_TRUE(readWholeFile(path("script.txt"), 16, bytes, error)) << error;
    EXPECT_EQ(bytes, "1-30 down RIGHT\n");
    EXPECT_FALSE(readWholeFile(path("script.txt"), 15, bytes, error)) << "one byte over the limit";
}

TEST_F(WholeFileTest, AWriteReplacesTheFileOnlyWhenAllOfItIsWritten)
{
    std::string error;
    ASSERT_TRUE(writeWholeFile(path("shot.png"), "first", error)) << error;
    ASSERT_TRUE(writeWholeFile(path("shot.png"), "second", error)) << error;
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path("shot.png"), 64, bytes, error));
    EXPECT_EQ(bytes, "second");

    // Three ways to fail: a device that reports a full disk on writing, a folder where the file
    // should go, and a parent folder that does not exist.
    for (const std::string& target : {std::string("/dev/full"), folder.string(), path("no-such-folder/shot.png")}) {
        error.clear();
        EXPECT_FALSE(writeWholeFile(target, "picture", error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    // The one entry is shot.png; a temporary file left by a failed write would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

// A disk that fills up part way, as a file size limit makes it: the old file stays whole and nothing is left over.
TEST_F(WholeFileTest, AWriteCutShortLeavesTheOldFile)
{
    std::string error;
    ASSERT_TRUE(writeWholeFile(path("shot.png"), "old", error)) << error;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write call returns an error instead, which is what the test needs.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again. Four bytes are enough for "old" but not for the new text.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeWholeFile(path("shot.png"), "a picture too big for the disk", error);
    // The limit covers the whole process, so it is lifted before any check can report to a log
    // file, and before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path("shot.png"), 64, bytes, error));
    // The failed write must not have cut the file short or changed it on the way.
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

} // namespace
