// Reads a ".qmtl" level file whole and checks it before anything of the running game is touched.
// A file that parses here can be applied to the tile map without further checks: every file it names is a bare
// name by the loaders' own rule (platform/asset_path.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

constexpr int kLevelMaxSideTiles = 500;   // the tile map's grid is 500 x 500
constexpr int kLevelLineBufferChars = 32; // a line read holds one character less
constexpr int kLevelBackdropCount = 3;

struct cLevelTileRecord {
    bool solid = false;
    int tileIndex = 0;
    bool foreground = false;
};

struct cLevelFile {
    std::string tileset;
    std::array<std::string, kLevelBackdropCount> backdrops;
    std::string music;
    int columns = 0;
    int rows = 0;
    int playerStartX = 0;
    int playerStartY = 0;
    int exitX = 0;
    int exitY = 0;
    std::vector<cLevelTileRecord> tiles; // row 0 first, each row from column 0

    const cLevelTileRecord& tileAt(int column, int row) const
    {
        return tiles[static_cast<std::size_t>(row * columns + column)];
    }
};

struct cLevelFileError {
    int line = 0; // 1-based line of the file where reading stopped
    std::string reason;
};

// Parses the text of a level file; on failure returns nothing and says where and why in `error`.
std::optional<cLevelFile> parseLevelFile(const std::string& text, cLevelFileError& error);
