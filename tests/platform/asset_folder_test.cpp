// Where the content is looked for, in which order, and what counts as found.
#include "platform/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Folders given with or without a closing slash produce the same list, and an empty argument drops
// its candidate, so "assets/" is always first and may be alone.
TEST(AssetFolder, CandidatesRunFromTheWorkingDirectoryToTheInstalledFolder)
{
    using tList = std::vector<std::string>;
    EXPECT_EQ(assetFolderCandidates("/opt/gd/bin/", "/usr/share/glimmerdash/"),
              (tList{"assets/", "/opt/gd/bin/../share/glimmerdash/", "/usr/share/glimmerdash/"}));
    EXPECT_EQ(assetFolderCandidates("/opt/gd/bin", "/usr/share/glimmerdash"),
              (tList{"assets/", "/opt/gd/bin/../share/glimmerdash/", "/usr/share/glimmerdash/"}));
    EXPECT_EQ(assetFolderCandidates("", ""), (tList{"assets/"}));
}

TEST(AssetFolder, TheFirstCandidateWithLevelsWins)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "glimmerdash_asset_folder";
    // Clears what an interrupted earlier run may have left, which could otherwise change which
    // candidate is found.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "empty");
    std::filesystem::create_directories(root / "first/levels");
    std::filesystem::create_directories(root / "second/levels");
    std::filesystem::create_directories(root / "file");
    // Here "levels" exists but is a plain file, so a mere existence check would wrongly pick this
    // folder.
    std::ofstream((root / "file/levels").string()) << "not a folder";
    const std::string base = root.string() + "/";

    // The first three candidates fail for different reasons, and both remaining ones qualify, so
    // only the order decides.
    EXPECT_EQ(findAssetFolder({base + "missing/", base + "empty/", base + "file/", base + "first/", base + "second/"}),
              base + "first/");
    EXPECT_EQ(findAssetFolder({base + "missing/", base + "empty/"}), std::nullopt);
    EXPECT_EQ(findAssetFolder({}), std::nullopt);
    std::filesystem::remove_all(root);
}

TEST(AssetFolder, PathsStartInTheChosenFolder)
{
    // The folder is a global, so it is put back at the end for the tests that follow.
    const std::string previous = gAssetFolder;
    EXPECT_EQ(assetPath("textures/"), "assets/textures/");
    gAssetFolder = "/usr/share/glimmerdash/";
    EXPECT_EQ(assetPath("levels/"), "/usr/share/glimmerdash/levels/");
    gAssetFolder = previous;
}
