// Cost of the tile map: building both grids at start-up, blanking them per level load, the per-frame update of a
// level's area and the two draw passes over a full view; and of one particle effect's update and draw.
#include "app/main_window.h"
#include "draw/particle_effect_manager.h"
#include "level/tile_map.h"
#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLevelColumns = 200; // a long stage
constexpr int kLevelRows = 60;
constexpr int kAnimatedEvery = 37; // one tile in this many is animated (floor pieces, crayon blocks)

// The window and the graphics device with its services, headless; kept for the whole benchmark run.
void startGraphicsOnce()
{
    if (gGraphics) return;
    useHeadlessDrivers();
    useVirtualClock();
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    gGraphics = new cGraphics();
    gGraphics->init(gWindow);
}

void fillLevel(cTileMap& map)
{
    map.reset();
    map.loadTileset("tileset.png");
    map.setSize(kLevelColumns, kLevelRows);
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            cTile& tile = map.tileAt(c, r);
            const int n = (c * 7 + r) % 64;
            tile.setTileIndex(n);
            tile.visible = true;
            tile.foreground = n % 9 == 0;
            tile.setAnimated((c * kLevelRows + r) % kAnimatedEvery == 0);
            tile.setPosition(static_cast<float>(c * kTileSizePx), static_cast<float>(r * kTileSizePx));
        }
    }
}

void BM_TileMapConstruction(benchmark::State& state)
{
    startGraphicsOnce();
    for (auto _ : state) {
        cTileMap map(gGraphics);
        benchmark::DoNotOptimize(&map);
    }
}
// One iteration: later ones would reuse the freed grid's pages and hide the start-up cost.
BENCHMARK(BM_TileMapConstruction)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TileMapReset(benchmark::State& state)
{
    startGraphicsOnce();
    for (auto _ : state) gGraphics->tileMap->reset();
}
BENCHMARK(BM_TileMapReset)->Unit(benchmark::kMillisecond);

void BM_TileMapUpdate(benchmark::State& state)
{
    startGraphicsOnce();
    fillLevel(*gGraphics->tileMap);
    for (auto _ : state) gGraphics->tileMap->update();
}
BENCHMARK(BM_TileMapUpdate)->Unit(benchmark::kMicrosecond);

void BM_TileMapBothPasses(benchmark::State& state)
{
    startGraphicsOnce();
    cTileMap& map = *gGraphics->tileMap;
    fillLevel(map);
    gWorldOffset->x = 1000;
    gWorldOffset->y = 500;
    for (auto _ : state) {
        gGraphics->beginFrame(true, colorWhite);
        map.drawBack();
        map.drawFront(true);
    }
    state.counters["back quads"] = map.getBackCount();
    state.counters["front quads"] = map.getFrontCount();
}
BENCHMARK(BM_TileMapBothPasses)->Unit(benchmark::kMicrosecond);

void BM_ParticleEffectUpdateAndDraw(benchmark::State& state)
{
    startGraphicsOnce();
    gGraphics->particleEffects->clear();
    cParticleEffect& effect = *gGraphics->particleEffects->createEffect(0);
    effect.setAnimated(false);
    effect.setArea(400, 300, 20, 20);
    effect.setCount(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        effect.update();
        effect.draw();
    }
}
BENCHMARK(BM_ParticleEffectUpdateAndDraw)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
