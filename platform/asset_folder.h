// Where the content tree lives: "assets/" below the working directory when run from the source folder,
// else the data folder beside the executable or the one the install put it in.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The content folder with a trailing '/'; "assets/" until start-up finds another.
extern std::string gAssetFolder;

// A file or folder inside the content folder, e.g. assetPath("textures/").
std::string assetPath(const std::string& relative);

// The places to look, in order: "assets/", <executable's folder>/../share/glimmerdash/, the installed
// folder. An empty executable or installed folder is left out.
std::vector<std::string> assetFolderCandidates(const std::string& executableFolder, const std::string& installedFolder);

// The first candidate that holds the content (its levels folder); none when no candidate does.
std::optional<std::string> findAssetFolder(const std::vector<std::string>& candidates);
