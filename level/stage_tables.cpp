// Every single-player stage as one row, its placements as tables beside it in the order the set-up creates
// them. Positions are world pixels; each object's own code says which of its points the position means.
#include "level/stages.h"

#include "entities/enemy_spawn.h"

namespace {

// Holds the single-player stages as constant data, so a stage is changed by editing tables rather
// than logic. Each cStageSetup row ties a level file and its limits to placement tables, and its
// next and bonus pointers link the rows into a route. From 0-0 the exits lead to 1-1, 2-1 and 3-1;
// the bonus stage 2-0 lies between 1-1 and 2-1, and 3-0 between 2-1 and 3-1. gStageRows is the way
// other code walks over the rows.
constexpr int kPen = kEnemyPen;
constexpr int kSpider = kEnemyTapeSpider;
constexpr int kChalk = kEnemyChalk;
constexpr int kPlane = kEnemyPlane;

// Practice stage (0-0).
// clang-format off
constexpr cHintPlacement kPracticeHints[] = {
    {kHintMovement, 320, 1000}, {kHintJump, 690, 1000}, {kHintDraw, 1000, 875}, {kHintUpLeft, 2450, 860},
    {kHintUpRight, 465, 424},
};
constexpr cEnemyPlacement kPracticeEnemies[] = {
    {kPen, 1152, 640}, {kPen, 128, 700}, {kPen, 736, 128},
};
// The colour comes last in a bebo row but first in a power-up row. The third bebo lies 2 pixels
// from the pen at (128, 700); nothing ties the two together, so moving one leaves the other
// behind.
constexpr cBeboPlacement kPracticeBebos[] = {
    {1100, 473, colorPurple}, {150, 218, colorGreen}, {128, 698, colorOrange},
};

// Stage 1-1.
constexpr cHintPlacement kStage1Hints[] = {
    {kHintHighJump, 50, 2110}, {kHintLeft, 910, 2233}, {kHintUp, 170, 2000},
};
constexpr cEnemyPlacement kStage1Enemies[] = {
    {kPen, 656, 3168},    {kSpider, 620, 2000}, {kSpider, 170, 1880}, {kSpider, 720, 800},
    {kSpider, 320, 0},    {kPen, 900, 1900},    {kPen, 900, 2848},    {kPen, 120, 1760},
    {kPen, 520, 1480},    {kPen, 820, 1480},
};
// The power-up tables use just red, green, brown and black, the four colours powerCueIndex knows.
// Another colour would get -1 there and be drawn without a shape when the colour cues are on.
constexpr cPowerUpPlacement kStage1PowerUps[] = {
    {colorGreen, 128, 2300}, {colorBlack, 304, 3856},
};
constexpr cBeboPlacement kStage1Bebos[] = {
    {160, 2264, colorRed}, {900, 2680, colorBlue}, {304, 570, colorYellow}, {768, 952, colorBrown},
};

// Bonus stage 2-0.
constexpr cFloorPlacement kBonusStage2Floors[] = {
    {33, 43, 3}, {17, 40, 4},
};
constexpr cEnemyPlacement kBonusStage2Enemies[] = {
    {kPen, 1408, 1472},  {kPen, 640, 1472},  {kPen, 96, 32},     {kPen, 608, 448},
    {kPen, 480, 1184},   {kPen, 1312, 384},  {kPen, 1280, 128},  {kChalk, 1120, 864},
    {kChalk, 320, 64},   {kChalk, 608, 608}, {kChalk, 288, 672},
};
constexpr cPowerUpPlacement kBonusStage2PowerUps[] = {
    {colorRed, 64, 384}, {colorRed, 224, 1536}, {colorGreen, 1440, 1536}, {colorBrown, 64, 1248},
};

// Stage 2-1.
constexpr cHintPlacement kStage2Hints[] = {
    {kHintUp, 416, 1472}, {kHintRight, 1234, 1760}, {kHintDraw, 96, 1568},
};
constexpr cFloorPlacement kStage2Floors[] = {
    {194, 35, 4}, {122, 32, 4},
};
constexpr cEnemyPlacement kStage2Enemies[] = {
    {kPen, 4608, 282},    {kPen, 4960, 300},    {kPen, 5216, 300},    {kPen, 6048, 50},
    {kPen, 355, 1344},    {kPen, 200, 736},     {kPen, 510, 520},     {kPen, 1128, 1200},
    {kPen, 1250, 96},     {kPen, 1200, 1760},   {kPen, 3840, 384},    {kPen, 3200, 416},
    {kPen, 2592, 1344},   {kPen, 3072, 1760},   {kPen, 5984, 1504},
    {kSpider, 728, 310},  {kSpider, 600, 0},    {kSpider, 4658, 400}, {kSpider, 540, 1454},
    {kChalk, 256, 320},   {kChalk, 1344, 416},  {kChalk, 1760, 608},  {kChalk, 1760, 160},
    {kChalk, 2144, 512},  {kChalk, 2656, 288},  {kChalk, 2784, 288},  {kChalk, 3136, 576},
    {kChalk, 3808, 544},  {kChalk, 4288, 576},  {kChalk, 4800, 64},   {kChalk, 5056, 640},
    {kChalk, 5248, 992},  {kChalk, 5568, 1120}, {kChalk, 5888, 992},  {kChalk, 6144, 800},
    {kChalk, 6272, 256},
    // six more in a row, 96 pixels apart
    {kChalk, 5312, 64},   {kChalk, 5408, 64},   {kChalk, 5504, 64},   {kChalk, 5600, 64},
    {kChalk, 5696, 64},   {kChalk, 5792, 64},
};
constexpr cPowerUpPlacement kStage2PowerUps[] = {
    {colorGreen, 200, 1832}, {colorGreen, 4000, 1824}, {colorRed, 4256, 464}, {colorBrown, 5664, 1312},
    {colorBlack, 6256, 1712},
};
constexpr cBeboPlacement kStage2Bebos[] = {
    {800, 762, colorRed},   {4288, 410, colorOrange}, {6272, 1272, colorYellow},
    {0, 570, colorRed},     {2048, 378, colorOrange}, {3120, 922, colorYellow},
};

// Bonus stage 3-0.
constexpr cEnemyPlacement kBonusStage3Enemies[] = {
    {kPen, 1184, 384},  {kPen, 1696, 512},  {kPen, 2720, 512},  {kPen, 3712, 512},
    {kPen, 3968, 384},  {kPen, 4576, 384},  {kPen, 4768, 224},  {kPen, 4960, 96},
    {kPen, 5664, 96},   {kPen, 6016, 224},  {kPen, 6368, 416},
    {kChalk, 7872, 320}, {kPlane, 4288, 512},
};
// The first one lies 64 pixels below the plane placed at (4288, 512), at the same x.
constexpr cPowerUpPlacement kBonusStage3PowerUps[] = {
    {colorRed, 4288, 576}, {colorRed, 2208, 576},
};

// Stage 3-1.
constexpr cHintPlacement kStage3Hints[] = {
    {kHintDraw, 64, 320},
};
constexpr cEnemyPlacement kStage3Enemies[] = {
    {kPlane, 1580, 256},   {kPlane, 2816, 2336},  {kPlane, 6144, 1568},
    {kSpider, 480, 736},   {kSpider, 1056, 608},  {kSpider, 2624, 2048}, {kSpider, 3040, 2048},
    {kSpider, 5440, 2048}, {kSpider, 5984, 1856},
    {kPen, 1152, 2240},    {kPen, 320, 1760},     {kPen, 736, 1536},     {kPen, 128, 896},
    {kPen, 2272, 1984},    {kPen, 3456, 2016},    {kPen, 3648, 2240},    {kPen, 4768, 2048},
};
constexpr cPowerUpPlacement kStage3PowerUps[] = {
    {colorGreen, 1048, 400}, {colorGreen, 4352, 2304}, {colorRed, 96, 2304}, {colorRed, 4672, 1376},
};
// Two of these lie 58 pixels below another object: (1580, 314) under the plane at (1580, 256), and
// (4672, 1434) under the red power-up at (4672, 1376). The coordinates are independent, so a pair
// has to be moved by hand in both tables.
constexpr cBeboPlacement kStage3Bebos[] = {
    {1580, 314, colorGreen},  {2768, 2458, colorBlue},   {6272, 2456, colorPurple}, {160, 2266, colorGreen},
    {2880, 1274, colorBlue},  {4672, 1434, colorPurple}, {4768, 2074, colorBlue},   {5216, 2458, colorPurple},
};
// clang-format on

} // namespace

// Each stage's row: its level file, running state, stage number (world - level), time limit (s), block limit,
// where its exit and warp lead, how it treats lives and score, its facts (the rules and the HUD's choices:
// the gauge shows with the block tool), then its placements.
// clang-format off
const cStageSetup kPracticeStage = {
    .file = "tutorial.qmtl",     .runningState = kStatePractice,    .worldNumber = 0, .levelNumber = 0,
    .timeLimitSeconds = 350,     .blockLimit = 40,
    .next = &kStage1,
    .practice = true,
    .facts = {.quickRefillIdleSeconds = 0.5f},
    .hints = kPracticeHints,     .enemies = kPracticeEnemies,       .bebos = kPracticeBebos,
};
// The pointers may name rows defined further down, because an address does not depend on the row's
// contents being set up yet. Members left out take their defaults, and the empty facts mean firm
// ground, no quick refill and a working block tool. C++ requires the named members in the order
// the struct declares them, so a new one cannot be added just anywhere in the row.
const cStageSetup kStage1 = {
    .file = "level1final.qmtl",  .runningState = kStateStage1,      .worldNumber = 1, .levelNumber = 1,
    .timeLimitSeconds = 254,     .blockLimit = 50,
    .next = &kStage2,            .bonus = &kBonusStage2,
    .facts = {},
    .hints = kStage1Hints,       .enemies = kStage1Enemies,         .powerUps = kStage1PowerUps,
    .bebos = kStage1Bebos,
};
// With blockTool off, runWorldFrame updates neither the tool nor its gauge, and drawCursorAndWipe
// returns before drawing the cursor or the wipe. The block limit stays in the row although no
// block is drawn.
const cStageSetup kBonusStage2 = {
    .file = "level1bonus.qmtl",  .runningState = kStateBonusStage2, .worldNumber = 2, .levelNumber = 0,
    .timeLimitSeconds = 254,     .blockLimit = 100,
    .next = &kStage2,
    .awardsLives = true,
    .facts = {.blockTool = false},
    .floors = kBonusStage2Floors, .enemies = kBonusStage2Enemies,   .powerUps = kBonusStage2PowerUps,
};
// The exit and the warp take different routes to the same place: next goes straight to 3-1, while
// bonus goes to 3-0, whose own next is 3-1.
const cStageSetup kStage2 = {
    .file = "level2fin.qmtl",    .runningState = kStateStage2,      .worldNumber = 2, .levelNumber = 1,
    .timeLimitSeconds = 254,     .blockLimit = 100,
    .next = &kStage3,            .bonus = &kBonusStage3,
    .awardsLives = true,
    .facts = {},
    .hints = kStage2Hints,       .floors = kStage2Floors,           .enemies = kStage2Enemies,
    .powerUps = kStage2PowerUps, .bebos = kStage2Bebos,
};
// Here every landing decides whether the ground is slippery, an enemy's as well as the player's.
// Stage 3-1 uses playerOnly instead, so there an enemy's landing leaves the ground as it was.
const cStageSetup kBonusStage3 = {
    .file = "level2bonus.qmtl",  .runningState = kStateBonusStage3, .worldNumber = 3, .levelNumber = 0,
    .timeLimitSeconds = 254,     .blockLimit = 100,
    .next = &kStage3,
    .awardsLives = true,
    .facts = {.icyGround = eIcyGround::everyone, .blockTool = false},
    .enemies = kBonusStage3Enemies, .powerUps = kBonusStage3PowerUps,
};
// A null next marks the end of the route, so code that follows the pointer has to check it. The
// number in the file name does not match the stage number, 3-1, so find a stage's level file
// through its row.
const cStageSetup kStage3 = {
    .file = "level4fin3.qmtl",   .runningState = kStateStage3,      .worldNumber = 3, .levelNumber = 1,
    .timeLimitSeconds = 404,     .blockLimit = 200,
    .next = nullptr,
    .awardsLives = true,
    .facts = {.icyGround = eIcyGround::playerOnly},
    .hints = kStage3Hints,       .enemies = kStage3Enemies,         .powerUps = kStage3PowerUps,
    .bebos = kStage3Bebos,
};
// clang-format on

const cStageFacts kArenaFacts{.arenaRules = true, .blockTool = false};

namespace {

// The stages the game can enter; a new row is listed here.
constexpr const cStageSetup* kStageRows[] = {&kPracticeStage, &kStage1,      &kBonusStage2,
                                             &kStage2,        &kBonusStage3, &kStage3};

} // namespace

// The span views kStageRows, a static array, so it stays valid for the whole run. A stage that is
// linked through next or bonus but not listed in the array is not found by a walk over this span.
// The arena has facts above but no row, so such a walk does not meet it either.
std::span<const cStageSetup* const> gStageRows = kStageRows;
