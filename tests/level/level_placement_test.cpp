// Every object a stage places makes sense against its level's tiles: walkers and chalks have ground
// below them, spiders hang from a ceiling with room to swing, planes fly between two walls, floors lie
// over a drop, signs stay clear of walls, the player starts on ground and can touch every Bebo,
// power-up and the exit from ground it can stand on. The arena keeps its floor where the collapse
// expects it. Reads the real level files and the stages' own placement tables.
#include "entities/enemy_spawn.h"
#include "level/level_file.h"
#include "level/stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr int kTilePx = 32;
constexpr int kPlayerW = 48, kPlayerH = 96, kPlayerRadius = 24;
constexpr int kFeetSinkPx = 32;      // a walker placed with its feet in the ground is pushed up onto it
constexpr int kJumpRisePx = 133;     // a plain jump
constexpr int kHighJumpRisePx = 215; // with the green power-up
constexpr int kChalkSidePx = 100;    // placed by its centre
constexpr int kPlaneW = 100, kPlaneH = 60;
constexpr float kSpiderTapePx = 300.0f;
constexpr float kSpiderSwingRadians = 1.047198f;
constexpr int kPowerUpRadius = 10, kBeboRadius = 36, kExitRadius = 30;
constexpr int kBeboHalfPx = 36;
constexpr int kFallSearchRows = 40;
constexpr int kSignSinkPx = 8; // a sign may stand a little into the ground

// clang-format off
const char* const kHintImages[] = {
    "hint_movement.png", "hint_jump.png", "hint_draw.png", "hint_highjump.png",
    "hint_up.png",       "hint_down.png", "hint_left.png", "hint_right.png",
    "hint_up_left.png",  "hint_up_right.png", "hint_down_left.png", "hint_down_right.png",
};
// clang-format on

int cell(float v) { return static_cast<int>(std::floor(v / kTilePx)); }

// A level's tiles with the stage's floors laid in, as the set-up leaves them.
class cGrid {
public:
    cGrid(cLevelFile file, std::span<const cFloorPlacement> floors) : level(std::move(file))
    {
        for (const cFloorPlacement& f : floors)
            for (int i = 0; i < f.length; ++i)
                floorPieces.insert({static_cast<int>(f.column) + 1 + i, static_cast<int>(f.row)});
    }

    bool solid(int c, int r) const
    {
        if (floorPieces.count({c, r})) return true;
        if (c < 0 || r < 0 || c >= level.columns || r >= level.rows) return false;
        return level.tileAt(c, r).solid;
    }

    bool clear(float x, float y, float w, float h) const
    {
        for (int r = cell(y); r <= cell(y + h - 1); ++r)
            for (int c = cell(x); c <= cell(x + w - 1); ++c)
                if (solid(c, r)) return false;
        return true;
    }

    // The first solid row under a box's columns, falling from its bottom edge.
    std::optional<int> groundBelow(float x, float y, float w, float h) const
    {
        for (int r = cell(y + h); r < cell(y + h) + kFallSearchRows && r < level.rows; ++r)
            for (int c = cell(x); c <= cell(x + w - 1); ++c)
                if (solid(c, r)) return r;
        return std::nullopt;
    }

    // Can the player, standing on some ground or at the top of a jump from it, touch the circle?
    bool touchable(float cx, float cy, int radius, int risePx) const
    {
        const float reach = kPlayerRadius + radius - 1.0f;
        for (int r = 3; r < level.rows; ++r)
            for (int c = cell(cx - reach - kPlayerW); c <= cell(cx + reach); ++c)
                for (int dx : {0, 16})
                    if (reachesFrom(static_cast<float>(c * kTilePx + dx), r, cx, cy, reach, risePx)) return true;
        return false;
    }

    const cLevelFile level;

private:
    std::set<std::pair<int, int>> floorPieces;

    bool reachesFrom(float x, int r, float cx, float cy, float reach, int risePx) const
    {
        if (!solid(cell(x), r) && !solid(cell(x + kPlayerW - 1), r)) return false;
        if (!clear(x, static_cast<float>(r * kTilePx - kPlayerH), kPlayerW, kPlayerH)) return false;
        const float dx = std::fabs(x + kPlayerW / 2.0f - cx);
        if (dx >= reach) return false;
        const float dy = std::sqrt(reach * reach - dx * dx);
        const float standingCy = static_cast<float>(r * kTilePx) - kPlayerH / 2.0f;
        return cy > standingCy - risePx - dy && cy < standingCy + dy;
    }
};

cLevelFile readLevel(const std::string& name)
{
    std::ifstream in("assets/levels/" + name);
    std::stringstream text;
    text << in.rdbuf();
    cLevelFileError error;
    std::optional<cLevelFile> file = parseLevelFile(text.str(), error);
    EXPECT_TRUE(file.has_value()) << name << ":" << error.line << ": " << error.reason;
    return file.value_or(cLevelFile{});
}

// Width and height from a PNG's header.
std::pair<int, int> pictureSize(const std::string& name)
{
    std::ifstream in("assets/textures/" + name, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

bool placesGreen(const cStageSetup& stage)
{
    for (const cPowerUpPlacement& p : stage.powerUps)
        if (p.colour == colorGreen) return true;
    return false;
}

class StagePlacement : public ::testing::TestWithParam<const cStageSetup*> {
protected:
    const cStageSetup& stage = *GetParam();
    const cGrid grid{readLevel(stage.file), stage.floors};
};

TEST_P(StagePlacement, PlayerStartsStandingOnGround)
{
    const float x = static_cast<float>(grid.level.playerStartX), y = static_cast<float>(grid.level.playerStartY);
    EXPECT_TRUE(grid.clear(x, y, kPlayerW, kPlayerH - kFeetSinkPx));
    EXPECT_TRUE(grid.groundBelow(x, y, kPlayerW, kPlayerH - kFeetSinkPx).has_value());
}

TEST_P(StagePlacement, PensAndChalksHaveGroundBelow)
{
    for (const cEnemyPlacement& e : stage.enemies) {
        SCOPED_TRACE(::testing::Message() << "kind " << e.kind << " at " << e.x << ", " << e.y);
        if (e.kind == kEnemyPen) {
            EXPECT_TRUE(grid.clear(e.x, e.y, kPlayerW, kPlayerH - kFeetSinkPx));
            EXPECT_TRUE(grid.groundBelow(e.x, e.y, kPlayerW, kPlayerH - kFeetSinkPx).has_value());
        }
        if (e.kind == kEnemyChalk) {
            const float half = kChalkSidePx / 2.0f;
            EXPECT_TRUE(grid.clear(e.x - half, e.y - half, kChalkSidePx, kChalkSidePx));
            EXPECT_TRUE(grid.groundBelow(e.x - half, e.y - half, kChalkSidePx, kChalkSidePx).has_value());
        }
    }
}

TEST_P(StagePlacement, SpidersHangFromACeilingWithRoomToSwing)
{
    for (const cEnemyPlacement& e : stage.enemies) {
        if (e.kind != kEnemyTapeSpider) continue;
        SCOPED_TRACE(::testing::Message() << "spider at " << e.x << ", " << e.y);
        EXPECT_TRUE(e.y <= 0 || grid.solid(cell(e.x), cell(e.y - 1))) << "no ceiling at the pivot";
        for (int step = -6; step <= 6; ++step) {
            const float a = kSpiderSwingRadians * step / 6.0f;
            const float px = e.x + std::sin(a) * kSpiderTapePx, py = e.y + std::cos(a) * kSpiderTapePx;
            EXPECT_FALSE(grid.solid(cell(px), cell(py))) << "swings into a wall at " << px << ", " << py;
        }
    }
}

// A plane turns when its next step crosses into a column walled at the two rows above the row of its
// lower edge; it must meet such a wall on both sides.
TEST_P(StagePlacement, PlanesFlyBetweenTwoWalls)
{
    for (const cEnemyPlacement& e : stage.enemies) {
        if (e.kind != kEnemyPlane) continue;
        SCOPED_TRACE(::testing::Message() << "plane at " << e.x << ", " << e.y);
        const float left = e.x - kPlaneW / 2.0f, top = e.y - kPlaneH / 2.0f;
        EXPECT_TRUE(grid.clear(left, top, kPlaneW, kPlaneH));
        const int foot = cell(top + kPlaneH);
        for (int step : {-1, 1}) {
            int c = cell(e.x);
            while (c >= 0 && c < grid.level.columns && !grid.solid(c, foot - 1) && !grid.solid(c, foot - 2)) c += step;
            EXPECT_TRUE(c >= 0 && c < grid.level.columns) << "no wall on the " << (step < 0 ? "left" : "right");
        }
    }
}

TEST_P(StagePlacement, FloorsLieOverADrop)
{
    for (const cFloorPlacement& f : stage.floors) {
        bool drop = false;
        for (int i = 0; i < f.length; ++i)
            drop |= !grid.solid(static_cast<int>(f.column) + 1 + i, static_cast<int>(f.row) + 1);
        EXPECT_TRUE(drop) << "floor at column " << f.column << ", row " << f.row;
    }
}

TEST_P(StagePlacement, HintSignsStayClearOfWalls)
{
    for (const cHintPlacement& h : stage.hints) {
        const auto [w, height] = pictureSize(kHintImages[h.kind]);
        ASSERT_GT(w, 0) << kHintImages[h.kind];
        EXPECT_TRUE(grid.clear(h.x, h.y, static_cast<float>(w), static_cast<float>(height - kSignSinkPx)))
            << "hint " << h.kind << " at " << h.x << ", " << h.y;
    }
}

TEST_P(StagePlacement, PlayerCanTouchEveryBeboPowerUpAndTheExit)
{
    const int rise = placesGreen(stage) ? kHighJumpRisePx : kJumpRisePx;
    for (const cBeboPlacement& b : stage.bebos)
        EXPECT_TRUE(grid.touchable(b.x + kBeboHalfPx, b.y + kBeboHalfPx, kBeboRadius, rise))
            << "Bebo at " << b.x << ", " << b.y;
    for (const cPowerUpPlacement& p : stage.powerUps)
        EXPECT_TRUE(grid.touchable(p.x, p.y, kPowerUpRadius, rise)) << "power-up at " << p.x << ", " << p.y;
    EXPECT_TRUE(grid.touchable(static_cast<float>(grid.level.exitX), static_cast<float>(grid.level.exitY), kExitRadius,
                               kJumpRisePx));
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlacement,
                         ::testing::Values(&kPracticeStage, &kStage1, &kBonusStage2, &kStage2, &kBonusStage3, &kStage3),
                         [](const ::testing::TestParamInfo<const cStageSetup*>& stage) {
                             std::string name = stage.param->file;
                             return name.substr(0, name.find('.'));
                         });

// The collapse removes columns 15 to 34 of rows 19 and 20 from both ends; nothing else may hold a player up.
TEST(ArenaPlacement, OnlyTheCrumblingFloorIsSolidAndBothPlayersLandOnIt)
{
    const cGrid grid{readLevel("multilevel.qmtl"), {}};
    for (int r = 0; r < grid.level.rows; ++r)
        for (int c = 0; c < grid.level.columns; ++c)
            EXPECT_EQ(grid.solid(c, r), c >= 15 && c <= 34 && (r == 19 || r == 20)) << c << ", " << r;
    for (float x : {736.0f, 864.0f}) {
        EXPECT_TRUE(grid.clear(x, 324, kPlayerW, kPlayerH));
        EXPECT_EQ(grid.groundBelow(x, 324, kPlayerW, kPlayerH), 19);
    }
}

} // namespace
