// Content folder lookup.
#include "platform/asset_folder.h"

#include <filesystem>
#include <system_error>

// Lists the places where the content may lie, picks the first that has a levels folder, and builds
// paths by putting gAssetFolder in front. findAssetFolder only returns its choice; storing it is
// left to the caller.
std::string gAssetFolder = "assets/";

namespace {

std::string withTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::string assetPath(const std::string& relative) { return gAssetFolder + relative; }

std::vector<std::string> assetFolderCandidates(const std::string& executableFolder, const std::string& installedFolder)
{
    std::vector<std::string> candidates = {"assets/"};
    if (!executableFolder.empty()) candidates.push_back(withTrailingSlash(executableFolder) + "../share/glimmerdash/");
    if (!installedFolder.empty()) candidates.push_back(withTrailingSlash(installedFolder));
    return candidates;
}

std::optional<std::string> findAssetFolder(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        // With an error_code, is_directory returns false on failure instead of throwing, so a
        // candidate that can't be examined is passed over.
        std::error_code error;
        if (std::filesystem::is_directory(candidate + "levels", error)) return candidate;
    }
    return std::nullopt;
}
