// The committed level files are exactly what the level sources in tools/levels/maps/ produce,
// so nobody edits a ".qmtl" file by hand and loses it at the next rebuild of the levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char* const kLevelTool = "tools/levels/make_levels.py";

TEST(LevelSources, CommittedLevelFilesMatchTheirSources)
{
    // Tests run from the repository root, where the tool lives.
    ASSERT_TRUE(std::filesystem::exists(kLevelTool)) << "run from the repository root";
    const std::string command = std::string("python3 ") + kLevelTool + " --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << command << " reports level files out of date";
}

} // namespace
