// Level loading: read and check the file, clear the previous level, then fill the tile map, backdrops,
// music, exit and wipe from it.
#include "level/level_loader.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "draw/particle_effect.h"
#include "draw/particle_effect_manager.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/level_end.h"
#include "level/level_file.h"
#include "level/power_cues.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/asset_path.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "platform/textures.h"
#include "platform/whole_file.h"

// Turns a level name into level data in two phases. cGame::loadLevel builds the path and parses
// the whole file into a cLevelFile, and an empty result ends the load there. Then
// clearPreviousLevel empties the managers, and applyLevel copies the parsed data into cGame and
// the global graphics, texture and sound managers. The clearing has to stay between the two
// phases, because anything loaded before it would be released again.
std::string gLevelFolder = "assets/levels/";

namespace {

constexpr int kFirstInvisibleIndex = 64; // tile indices from here on are never drawn
constexpr unsigned kExitParticleCount = 200;
// The whole 500 x 500 grid written with generous spacing stays under 8 MB.
constexpr std::size_t kMaxLevelFileBytes = 16u << 20;

// Read like the game's other content: a regular file only (a pipe is refused before opening it could wait for a
// writer, a device before a byte is read) and no larger than a level can be.
std::optional<cLevelFile> readLevelFile(const std::string& path)
{
    std::string text, problem;
    if (!readWholeFile(path, kMaxLevelFileBytes, text, problem)) {
        std::cerr << "Level file \"" << printableName(path) << "\" cannot be read: " << problem << "\n";
        return std::nullopt;
    }
    cLevelFileError error;
    // A file that was read but does not parse is reported with its line and reason, a read failure
    // with the reader's own text; the caller sees an empty optional for both.
    std::optional<cLevelFile> level = parseLevelFile(text, error);
    if (!level)
        std::cerr << "Level file \"" << printableName(path) << "\", line " << error.line << ": " << error.reason
                  << "\n";
    return level;
}

void clearPreviousLevel(cGame& game)
{
    // Released before the loading screen, which loads its own picture and draws it at once; a
    // release after it would take that picture away too.
    gTextures->releaseAll();
    game.showLoadingScreen();
    gSound->releaseAll();
    gGraphics->tileMap->reset();
    gGraphics->particleEffects->clear();
    game.clearLevelObjects();
}

void loadPictures(cGame& game, const cLevelFile& level)
{
    gGraphics->tileMap->loadTileset(level.tileset);
    cTile* const backdrops[kLevelBackdropCount] = {game.backdrop1, game.backdrop2, game.backdrop3};
    for (int i = 0; i < kLevelBackdropCount; ++i) {
        backdrops[i]->setImage(
            static_cast<int>(gTextures->loadImage(level.backdrops[static_cast<std::size_t>(i)], kWholePicture)));
        backdrops[i]->setPosition(0.0f, 0.0f);
    }
}

void loadMusic(cGame& game, const cLevelFile& level)
{
    game.music = gSound->loadSound(level.music, false, true, kSoundModeHardware);
    game.applyVolumes();
}

void createExit(cGame& game, const cLevelFile& level)
{
    new cLevelEnd(static_cast<float>(level.exitX), static_cast<float>(level.exitY), callbackNotSet);
    cParticleEffect* effect = gGraphics->particleEffects->createEffectFromFile("Particle01.png");
    effect->setAnimated(false);
    effect->setPosition(static_cast<float>(level.exitX), static_cast<float>(level.exitY));
    effect->setWorldSpace(true);
    effect->setCount(calmedParticleCount(kExitParticleCount));
    // updateCollectibles sets this effect's visibility in each world frame without a null check,
    // so it has to exist before the level runs.
    game.levelEndEffect = effect;
}

// Writes the level's own columns and rows; tiles beyond them are not touched here.
void fillTiles(const cLevelFile& level)
{
    cTileMap& map = *gGraphics->tileMap;
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.columns; ++c) {
            const cLevelTileRecord& record = level.tileAt(c, r);
            cTile& tile = map.tileAt(c, r);
            tile.solid = record.solid;
            tile.setTileIndex(record.tileIndex);
            tile.foreground = record.foreground;
            // Index 63 is drawn and 64 is not. Solidity comes from its own field of the record, so
            // an undrawn tile can still be solid.
            tile.visible = record.tileIndex < kFirstInvisibleIndex;
            tile.setPosition(static_cast<float>(kTileSizePx * c), static_cast<float>(kTileSizePx * r));
        }
    }
}

void applyLevel(cGame& game, const cLevelFile& level)
{
    loadPictures(game, level);
    // Has to follow the texture release: it forgets the previous level's image numbers and loads
    // new ones if the colour cues are on.
    loadPowerCues();
    loadMusic(game, level);
    game.levelWidth = kTileSizePx * level.columns;
    game.levelHeight = kTileSizePx * level.rows;
    gGraphics->tileMap->setSize(level.columns, level.rows);
    // Just recorded here; cGame::createPlayer reads the start position when it places the player,
    // so the level must be loaded first.
    game.playerStartX = level.playerStartX;
    game.playerStartY = level.playerStartY;
    createExit(game, level);
    fillTiles(level);
    game.bebosCollected = 0;
    game.bebosTotal = 0;
    game.setupWipe();
}

} // namespace

std::string levelPath(const std::string& name)
{
    std::string path = gLevelFolder + name;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF. The folder is lowered too: "Data/" with "Level1.qmtl" opens
    // "data/level1.qmtl".
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return path;
}

bool cGame::loadLevel(const std::string& name)
{
    const std::optional<cLevelFile> level = readLevelFile(levelPath(name));
    if (!level) return false;
    clearPreviousLevel(*this);
    applyLevel(*this, *level);
    return true;
}
