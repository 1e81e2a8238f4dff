// Every placement of every single-player stage, in the order the set-up creates them. Positions are world
// pixels; each object's own code says which of its points the position means.
#include "level/stages.h"

#include "entities/enemy_spawn.h"

namespace {

constexpr int kPen = kEnemyPen;
constexpr int kSpider = kEnemyTapeSpider;
constexpr int kChalk = kEnemyChalk;
constexpr int kPlane = kEnemyPlane;

// Practice stage (0-0).
constexpr cHintPlacement kPracticeHints[] = {
    {0, 320, 1000}, {1, 690, 1000}, {2, 1000, 875}, {8, 2450, 860}, {9, 465, 424},
};
// clang-format off
constexpr cEnemyPlacement kPracticeEnemies[] = {
    {kPen, 1152, 640}, {kPen, 128, 700}, {kPen, 736, 128},
};
constexpr cBeboPlacement kPracticeBebos[] = {
    {1100, 473, colorPurple}, {150, 218, colorGreen}, {128, 698, colorOrange},
};

// Stage 1-1.
constexpr cHintPlacement kStage1Hints[] = {
    {3, 50, 2110}, {6, 910, 2233}, {4, 170, 2000},
};
constexpr cEnemyPlacement kStage1Enemies[] = {
    {kPen, 656, 3168},    {kSpider, 620, 2000}, {kSpider, 170, 1880}, {kSpider, 720, 800},
    {kSpider, 320, 0},    {kPen, 900, 1900},    {kPen, 900, 2848},    {kPen, 120, 1760},
    {kPen, 520, 1480},    {kPen, 820, 1480},
};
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
    {4, 416, 1472}, {7, 1234, 1760}, {2, 96, 1568},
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
constexpr cPowerUpPlacement kBonusStage3PowerUps[] = {
    {colorRed, 4288, 576}, {colorRed, 2208, 576},
};
// clang-format on

// Stage 3-1.
constexpr cHintPlacement kStage3Hints[] = {
    {2, 64, 320},
};
// clang-format off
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
constexpr cBeboPlacement kStage3Bebos[] = {
    {1580, 314, colorGreen},  {2768, 2458, colorBlue},   {6272, 2456, colorPurple}, {160, 2266, colorGreen},
    {2880, 1274, colorBlue},  {4672, 1434, colorPurple}, {4768, 2074, colorBlue},   {5216, 2458, colorPurple},
};
// clang-format on

// The rules each stage sets for the moving things: icy ground, quick refill after (s), arena rules, block tool.
constexpr cStageFacts kPracticeFacts{eIcyGround::none, 0.5f, false, true};
constexpr cStageFacts kPlainFacts{eIcyGround::none, std::nullopt, false, true};
constexpr cStageFacts kBonusStage2Facts{eIcyGround::none, std::nullopt, false, false};
constexpr cStageFacts kBonusStage3Facts{eIcyGround::everyone, std::nullopt, false, false};
constexpr cStageFacts kStage3Facts{eIcyGround::playerOnly, std::nullopt, false, true};

} // namespace

// Each stage: file, running state, world and level number, time limit (s), block limit, exit action,
// whether it awards banked lives, whether it is the practice stage, its facts, then its placements.
const cStageSetup kPracticeStage = {"tutorial.qmtl",
                                    kStatePractice,
                                    0,
                                    0,
                                    350,
                                    40,
                                    startStage1,
                                    false,
                                    true,
                                    kPracticeFacts,
                                    kPracticeHints,
                                    {},
                                    kPracticeEnemies,
                                    {},
                                    kPracticeBebos};
const cStageSetup kStage1 = {"level1final.qmtl", kStateStage1,    1,           1,           254,          50,
                             startStage2,        false,           false,       kPlainFacts, kStage1Hints, {},
                             kStage1Enemies,     kStage1PowerUps, kStage1Bebos};
const cStageSetup kBonusStage2 = {"level1bonus.qmtl",
                                  kStateBonusStage2,
                                  2,
                                  0,
                                  254,
                                  100,
                                  startStage2,
                                  true,
                                  false,
                                  kBonusStage2Facts,
                                  {},
                                  kBonusStage2Floors,
                                  kBonusStage2Enemies,
                                  kBonusStage2PowerUps,
                                  {}};
const cStageSetup kStage2 = {"level2fin.qmtl",
                             kStateStage2,
                             2,
                             1,
                             254,
                             100,
                             startStage3,
                             true,
                             false,
                             kPlainFacts,
                             kStage2Hints,
                             kStage2Floors,
                             kStage2Enemies,
                             kStage2PowerUps,
                             kStage2Bebos};
const cStageSetup kBonusStage3 = {
    "level2bonus.qmtl",  kStateBonusStage3,    3, 0, 254, 100, startStage3, true, false, kBonusStage3Facts, {}, {},
    kBonusStage3Enemies, kBonusStage3PowerUps, {}};
const cStageSetup kStage3 = {"level4fin3.qmtl",
                             kStateStage3,
                             3,
                             1,
                             404,
                             200,
                             finishGame,
                             true,
                             false,
                             kStage3Facts,
                             kStage3Hints,
                             {},
                             kStage3Enemies,
                             kStage3PowerUps,
                             kStage3Bebos};
const cStageFacts kArenaFacts{eIcyGround::none, std::nullopt, true, false};
