// Everything the player must read or dodge stands out from what is behind it, measured with the WCAG contrast
// ratio on relative luminance: the texts of the menus, pause and HUD in the running game's own pictures, and the
// sprites and power-up fountains against the backdrops and tiles of every stage they appear on.
// Runs from the repository root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "draw/particle.h"
#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/level_file.h"
#include "level/power_up.h"
#include "level/stages.h"
#include "level/trigger.h"
#include "platform/picture.h"
#include "platform/render_device.h"
#include "platform/world_offset.h"
#include "tests/support/contrast.h"
#include "tests/support/headless_game.h"

namespace {

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    auto at = values.begin() + static_cast<long>(static_cast<double>(values.size() - 1) * share);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

int channelDistance(tColor a, tColor b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// ------------------------------------------------------------------------------------------------ texts

// WCAG: 4.5:1 for body text, 3:1 for large text (24 px and more).
constexpr double kBodyTextFloor = 4.5;
constexpr double kLargeTextFloor = 3.0;
constexpr int kNearTextColour = 24; // channel distance of a letter pixel from the text colour
constexpr int kShadowOffset = 4;
constexpr int kFrameIn = 2;  // the frame measured starts this far outside the letters' box...
constexpr int kFrameOut = 6; // ...and ends this far outside it

struct cTextSpot {
    const char* what;
    int enterState;
    const char* input; // input script, or empty
    int frames;
    tColor colour;
    int left, top, right, bottom; // where the text lies; its own extent is found from its pixels
    double floor;
};

// The Controls screen keeps its page for the run: a click on the first tab shows the controls, on the third the
// assists; a click on Defaults writes the notice line.
constexpr const char* kOpenControls = "3 mouse 225 87\n5 button 0\n";
constexpr const char* kOpenAssists = "3 mouse 575 87\n5 button 0\n";
constexpr const char* kPressDefaults = "3 mouse 225 87\n5 button 0\n8 mouse 290 515\n10 button 0\n";

const cTextSpot kTextSpots[] = {
    {"win title", kStateEnterWin, "", 30, 0xFFFFCC66, 150, 90, 650, 150, kLargeTextFloor},
    {"win score", kStateEnterWin, "", 30, 0xFFFFCC66, 150, 195, 650, 360, kLargeTextFloor},
    {"win legal line", kStateEnterWin, "", 30, 0xFFFFFFFF, 0, 582, 800, 600, kBodyTextFloor},
    {"lose title", kStateEnterLose, "", 30, 0xFFFFCC66, 150, 90, 650, 190, kLargeTextFloor},
    {"options title", kStateEnterOptions, "", 30, 0xFFFFCC66, 150, 30, 650, 85, kLargeTextFloor},
    {"options audio", kStateEnterOptions, "", 30, 0xFF000000, 100, 95, 300, 135, kLargeTextFloor},
    {"options volume labels", kStateEnterOptions, "", 30, 0xFF000000, 0, 150, 186, 250, kLargeTextFloor},
    {"options legal line", kStateEnterOptions, "", 30, 0xFF000000, 0, 582, 800, 600, kBodyTextFloor},
    {"credits title", kStateEnterCredits, "", 30, 0xFFFFCC66, 150, 30, 650, 85, kLargeTextFloor},
    {"credits roles and names", kStateEnterCredits, "", 30, 0xFFFFFFFF, 100, 95, 800, 235, kLargeTextFloor},
    {"credits thanks", kStateEnterCredits, "", 30, 0xFFFFFFFF, 90, 270, 760, 430, kLargeTextFloor},
    {"pause title", kStateEnterStage1, "60 down ESCAPE\n", 90, 0xFFFFCC66, 250, 95, 550, 150, kLargeTextFloor},
    {"pause stage line", kStateEnterStage1, "60 down ESCAPE\n", 90, 0xFFFFFFFF, 300, 160, 500, 210, kLargeTextFloor},
    {"HUD texts", kStateEnterStage1, "", 240, 0xFFFFFFFF, 0, 3, 800, 40, kLargeTextFloor},
    {"controls title", kStateEnterControls, kOpenControls, 30, 0xFFFFCC66, 150, 25, 650, 70, kLargeTextFloor},
    {"controls chosen page", kStateEnterControls, kOpenControls, 30, 0xFFFFFFFF, 150, 72, 300, 102, kLargeTextFloor},
    {"controls other pages", kStateEnterControls, kOpenControls, 30, 0xFF000000, 325, 72, 650, 102, kLargeTextFloor},
    {"controls headings", kStateEnterControls, kOpenControls, 30, 0xFF000000, 235, 110, 795, 132, kBodyTextFloor},
    {"controls actions", kStateEnterControls, kOpenControls, 30, 0xFF000000, 20, 136, 226, 436, kBodyTextFloor},
    {"controls keys and pads", kStateEnterControls, kOpenControls, 30, 0xFF000000, 235, 136, 790, 436, kBodyTextFloor},
    {"controls notice", kStateEnterControls, kPressDefaults, 30, 0xFF000000, 0, 452, 800, 474, kBodyTextFloor},
    // inside the buttons' crayon outlines
    {"controls Defaults", kStateEnterControls, kOpenControls, 30, 0xFF000000, 226, 497, 354, 533, kLargeTextFloor},
    {"controls Back", kStateEnterControls, kOpenControls, 30, 0xFF000000, 446, 497, 574, 533, kLargeTextFloor},
    {"controls legal line", kStateEnterControls, kOpenControls, 30, 0xFF000000, 0, 582, 800, 600, kBodyTextFloor},
    {"assists labels", kStateEnterControls, kOpenAssists, 30, 0xFF000000, 20, 136, 391, 384, kBodyTextFloor},
    {"assists values", kStateEnterControls, kOpenAssists, 30, 0xFF000000, 400, 136, 551, 384, kBodyTextFloor},
    {"assists note", kStateEnterControls, kOpenAssists, 30, 0xFF000000, 0, 386, 800, 408, kBodyTextFloor},
};

void PrintTo(const cTextSpot& spot, std::ostream* out) { *out << spot.what; }

struct cBox {
    int left, top, right, bottom; // inclusive
};

class TextContrast : public HeadlessGame, public ::testing::WithParamInterface<cTextSpot> {
protected:
    std::vector<tColor> frame;
    int width = 0, height = 0;

    void showSpot(const cTextSpot& spot)
    {
        drawForReal();
        if (spot.input[0] != '\0') script(spot.input);
        gGame->state = spot.enterState;
        runFrames(spot.frames);
        ASSERT_TRUE(readPicture(frame, width, height));
        ASSERT_GE(width, spot.right);
        ASSERT_GE(height, spot.bottom);
    }

    tColor at(int x, int y) const { return frame[static_cast<size_t>(y * width + x)]; }

    // The letters are hatched and blended, so few pixels hold the text colour exactly: the box of the letters
    // is found from the pixels near it. False when the spot shows no such pixel.
    bool letterBox(const cTextSpot& spot, cBox& box) const
    {
        box = {spot.right, spot.bottom, -1, -1};
        for (int y = spot.top; y < spot.bottom; ++y)
            for (int x = spot.left; x < spot.right; ++x)
                if (channelDistance(at(x, y), spot.colour) <= kNearTextColour)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
        return box.right >= 0;
    }

    // Contrast of the text colour against the median of the picture behind the text: the frame of pixels just
    // around the box of its letters and their shadow (4 px right and down), which the text leaves uncovered.
    double measure(const cTextSpot& spot) const
    {
        cBox box;
        if (!letterBox(spot, box)) return 0.0;
        const int x0 = box.left, y0 = box.top, x1 = box.right + kShadowOffset, y1 = box.bottom + kShadowOffset;
        std::vector<double> behind;
        for (int y = y0 - kFrameOut; y <= y1 + kFrameOut; ++y)
            for (int x = x0 - kFrameOut; x <= x1 + kFrameOut; ++x) {
                const bool inBox = x >= x0 - kFrameIn && x <= x1 + kFrameIn && y >= y0 - kFrameIn && y <= y1 + kFrameIn;
                if (!inBox && x >= 0 && y >= 0 && x < width && y < height) behind.push_back(luminance(at(x, y)));
            }
        return contrast(luminance(spot.colour), median(behind));
    }
};

TEST_P(TextContrast, TextStandsOutFromThePictureBehindIt)
{
    const cTextSpot& spot = GetParam();
    showSpot(spot);
    if (HasFatalFailure()) return;
    const double ratio = measure(spot);
    RecordProperty("contrast", std::to_string(ratio));
    EXPECT_GE(ratio, spot.floor) << spot.what << ": " << ratio << ":1";
}

// Letters that touch the screen's edge look cut off, and on a screen scaled up with black bars they run into the
// bar. Right-aligned labels in boxes that start at the edge are the ones at risk.
constexpr int kEdgeMarginPx = 12;

TEST_P(TextContrast, TextKeepsClearOfTheScreenEdges)
{
    const cTextSpot& spot = GetParam();
    showSpot(spot);
    if (HasFatalFailure()) return;
    cBox box;
    ASSERT_TRUE(letterBox(spot, box)) << spot.what << " not found";
    RecordProperty("left", box.left);
    EXPECT_GE(box.left, kEdgeMarginPx) << spot.what;
    EXPECT_LE(box.right + kShadowOffset, width - 1 - kEdgeMarginPx) << spot.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast, ::testing::ValuesIn(kTextSpots),
                         [](const ::testing::TestParamInfo<cTextSpot>& spotInfo) {
                             std::string name = spotInfo.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// ------------------------------------------------------------------------------------------------ sprites

// WCAG's floor for the parts of a picture one must see (non-text contrast): the sprite's outline or its body
// must reach it against the typical tone of each backdrop and tile kind of the stage.
constexpr double kSpriteFloor = 3.0;
constexpr int kCellPx = 32;

const char* const kTexturePath = "assets/textures/";

const cPixels& texture(const std::string& name)
{
    static std::map<std::string, cPixels> decoded;
    auto found = decoded.find(name);
    if (found == decoded.end()) {
        found = decoded.emplace(name, cPixels{}).first;
        EXPECT_TRUE(decodePictureFile(kTexturePath + name, found->second)) << name;
    }
    return found->second;
}

tColor tinted(tColor pixel, tColor tint)
{
    tColor out = pixel & 0xFF000000;
    for (int shift : {0, 8, 16}) out |= ((((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift);
    return out;
}

// The darkest and the lightest twentieth of the sprite's solid pixels (its outline, its body), as the game
// draws them in `tint`.
struct cSpriteTones {
    double dark;
    double light;
};

cSpriteTones spriteTones(const std::string& name, tColor tint)
{
    std::vector<double> values;
    for (tColor pixel : texture(name).argb)
        if ((pixel >> 24) >= 128) values.push_back(luminance(tinted(pixel, tint)));
    std::sort(values.begin(), values.end());
    if (values.empty()) return {0.0, 0.0};
    return {values[values.size() / 20], values[values.size() * 19 / 20]};
}

struct cTone {
    std::string what;
    double luminance;
};

enum eTileKind { kEarthTiles, kLedgeTiles, kCaveTiles, kTileKinds };

eTileKind tileKind(int index)
{
    if (index < 24) return kEarthTiles;
    return index < 28 ? kLedgeTiles : kCaveTiles;
}

// The median tone of each backdrop a stage's level file names and of each kind of tile (earth, ledge, back wall)
// it uses.
std::vector<cTone> stageTones(const char* levelFile)
{
    std::ifstream file(std::string("assets/levels/") + levelFile);
    std::stringstream text;
    text << file.rdbuf();
    cLevelFileError error;
    const auto level = parseLevelFile(text.str(), error);
    EXPECT_TRUE(level.has_value()) << levelFile;
    if (!level) return {};
    std::vector<cTone> tones;
    for (const std::string& name : std::set<std::string>(level->backdrops.begin(), level->backdrops.end())) {
        std::vector<double> values;
        for (tColor pixel : texture(name).argb) values.push_back(luminance(pixel));
        tones.push_back({name, median(values)});
    }
    std::set<int> used[kTileKinds];
    for (const cLevelTileRecord& tile : level->tiles)
        if (tile.tileIndex < 32) used[tileKind(tile.tileIndex)].insert(tile.tileIndex);
    const cPixels& tiles = texture(level->tileset);
    // clang-format off
    const char* const kindNames[] = {"earth", "ledges", "back wall"};
    for (int kind = 0; kind < kTileKinds; ++kind) {
        std::vector<double> values;
        for (int index : used[kind])
            for (int y = 0; y < kCellPx; ++y)
                for (int x = 0; x < kCellPx; ++x) {
                    const tColor pixel = tiles.argb[static_cast<size_t>(index / 8 * kCellPx + y) * tiles.width +
                                                    static_cast<size_t>(index % 8 * kCellPx + x)];
                    if ((pixel >> 24) >= 128)
                        values.push_back(luminance(pixel));
                }
        if (!values.empty())
            tones.push_back({level->tileset + " " + kindNames[kind], median(values)});
    }
    return tones;
}

struct cStageCase {
    const char* name;
    const cStageSetup* stage;
};
// clang-format on

const cStageCase kStages[] = {{"practice", &kPracticeStage}, {"1-1", &kStage1},
                              {"2-0", &kBonusStage2},        {"2-1", &kStage2},
                              {"3-0", &kBonusStage3},        {"3-1", &kStage3}};

const char* enemySheet(int kind)
{
    switch (kind) {
    case 7: return "tape_spider_sprite_sheet.png";
    case 8: return "chalk_sprite_sheet.png";
    case 9: return "plane_sprite_sheet.png";
    default: return "pen_sprite_sheet.png";
    }
}

// The player's colours: plain, and each power-up's.
constexpr tColor kPlayerColours[] = {0xFFFFFFFF, 0xFF00FF00, 0xFFFF0000, 0xFF804000, 0xFF000000};

void expectStandsOut(const char* stage, const std::string& what, const cSpriteTones& sprite,
                     const std::vector<cTone>& tones)
{
    for (const cTone& tone : tones) {
        const double ratio = std::max(contrast(sprite.dark, tone.luminance), contrast(sprite.light, tone.luminance));
        EXPECT_GE(ratio, kSpriteFloor) << stage << ": " << what << " on " << tone.what << ": " << ratio << ":1";
    }
}

TEST(SpriteContrast, EveryEnemyPowerUpAndPlayerColourStandsOutOnItsStages)
{
    for (const cStageCase& stage : kStages) {
        const std::vector<cTone> tones = stageTones(stage.stage->file);
        std::set<std::string> sheets;
        for (const cEnemyPlacement& enemy : stage.stage->enemies) sheets.insert(enemySheet(enemy.kind));
        for (const std::string& sheet : sheets)
            expectStandsOut(stage.name, sheet, spriteTones(sheet, 0xFFFFFFFF), tones);
        std::set<tColor> colours;
        for (const cPowerUpPlacement& powerUp : stage.stage->powerUps) colours.insert(powerUp.colour);
        for (tColor colour : colours) {
            std::ostringstream what;
            what << "power-up 0x" << std::hex << colour;
            expectStandsOut(stage.name, what.str(), spriteTones("particle01.png", colour), tones);
        }
        for (tColor colour : kPlayerColours) {
            std::ostringstream what;
            what << "player 0x" << std::hex << colour;
            expectStandsOut(stage.name, what.str(), spriteTones("grey_sprite_sheet.png", colour), tones);
        }
    }
}

// ------------------------------------------------------------------------------------------------ prompt keys

// On the how-to-play screen Enter starts the practice; the ENTER key's caption must say where it skips instead,
// "in the practice: skip it", five words right of the key cap (the old "skip the practice" had three). Words are
// read from the ink of the caption's strip in the running screen's picture: runs of columns with dark pixels,
// apart by gaps wider than the letters leave.
constexpr int kCaptionLeftPx = 470; // right of the ENTER cap
constexpr int kCaptionTopPx = 538;
constexpr int kCaptionBottomPx = 570;
constexpr int kWordGapPx = 6;
constexpr double kInkContrast = 2.0; // a pixel this much darker than the paper is ink

using PromptScreen = HeadlessGame;

TEST_F(PromptScreen, TheEnterCaptionSaysItSkipsInThePractice)
{
    drawForReal();
    gGame->state = kStateEnterPrompt;
    runFrames(3);
    std::vector<tColor> frame;
    int width = 0, height = 0;
    ASSERT_TRUE(readPicture(frame, width, height));
    std::vector<double> strip;
    for (int y = kCaptionTopPx; y < kCaptionBottomPx; ++y)
        for (int x = kCaptionLeftPx; x < width; ++x)
            strip.push_back(luminance(frame[static_cast<size_t>(y * width + x)]));
    const double paper = percentile(strip, 0.9);
    int words = 0, gap = kWordGapPx;
    for (int x = kCaptionLeftPx; x < width; ++x) {
        bool ink = false;
        for (int y = kCaptionTopPx; y < kCaptionBottomPx && !ink; ++y)
            ink = contrast(luminance(frame[static_cast<size_t>(y * width + x)]), paper) >= kInkContrast;
        if (ink && gap >= kWordGapPx) ++words;
        gap = ink ? 0 : gap + 1;
    }
    EXPECT_EQ(words, 5);
}

// ------------------------------------------------------------------------------------------------ power-up hues

// Two kinds of power-up on one stage are told apart at a glance by hue: every dot of one fountain, as the running
// stage draws it, lies this far round the colour wheel from every dot of the other. A dot with almost no chroma
// (the black fountain's) has no hue; it is told apart from the coloured ones by their chroma.
constexpr double kPowerUpHueFloorDeg = 25.0;
constexpr double kGreyChroma = 0.1;     // below this a dot reads as black, grey or white
constexpr double kColouredChroma = 0.3; // a coloured dot beside a grey one has at least this

double chroma(tColor colour)
{
    const int r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    return (std::max({r, g, b}) - std::min({r, g, b})) / 255.0;
}

double hueDeg(tColor colour)
{
    const double r = ((colour >> 16) & 0xFF) / 255.0, g = ((colour >> 8) & 0xFF) / 255.0, b = (colour & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), spread = high - std::min({r, g, b});
    if (spread <= 0.0) return 0.0;
    double hue = high == r   ? std::fmod((g - b) / spread, 6.0)
                 : high == g ? (b - r) / spread + 2.0
                             : (r - g) / spread + 4.0;
    if (hue < 0.0) hue += 6.0;
    return hue * 60.0;
}

// How far apart two dots read: the hue distance in degrees, or 180 when one is grey and the other clearly coloured,
// 0 when both are grey or one is too weakly coloured to tell.
double dotDistance(tColor a, tColor b)
{
    const bool greyA = chroma(a) < kGreyChroma, greyB = chroma(b) < kGreyChroma;
    if (greyA && greyB) return 0.0;
    if (greyA || greyB) return std::max(chroma(a), chroma(b)) >= kColouredChroma ? 180.0 : 0.0;
    const double apart = std::fabs(hueDeg(a) - hueDeg(b));
    return std::min(apart, 360.0 - apart);
}

using PowerUpHues = HeadlessGame;

TEST_F(PowerUpHues, EveryTwoKindsOnAStageAreToldApartAsDrawn)
{
    constexpr int kFountainFrames = 90; // every fountain has shown each of its dots
    for (const cStageCase& stage : kStages) {
        gGame->state = stage.stage->runningState + 1;
        runFrames(kFountainFrames);
        std::map<tColor, std::vector<tColor>> dots; // power-up colour: its fountains' dots as drawn
        for (cTrigger* trigger = cTrigger::first(); trigger; trigger = cTrigger::next())
            if (auto* powerUp = dynamic_cast<cPowerUp*>(trigger))
                for (const cParticle& dot : powerUp->effect->getParticles())
                    dots[powerUp->effect->color].push_back(dot.color);
        for (auto a = dots.begin(); a != dots.end(); ++a)
            for (auto b = std::next(a); b != dots.end(); ++b) {
                double closest = 360.0;
                for (tColor dotA : a->second)
                    for (tColor dotB : b->second) closest = std::min(closest, dotDistance(dotA, dotB));
                RecordProperty(std::string(stage.name) + "_hue_distance", std::to_string(closest));
                EXPECT_GE(closest, kPowerUpHueFloorDeg)
                    << stage.name << ": power-ups 0x" << std::hex << a->first << " and 0x" << b->first << std::dec
                    << " are " << closest << " degrees apart";
            }
    }
}

// ------------------------------------------------------------------------------------------------ pause menu

// The pause buttons must read as a menu and not as more of the level's ledges (stage 1 runs some right behind
// them): the pause layer hides the level in a ring around each button, and each button stands out from that ring.
constexpr int kPauseButtonLeftPx = 325;
constexpr int kPauseButtonWidthPx = 150;
constexpr int kPauseButtonHeightPx = 50; // one state of the 150 x 150 picture
constexpr int kPauseButtonTopsPx[] = {200, 300, 400};
constexpr int kRingInPx = 6;   // the ring starts this far outside the button, past its drawn shadow...
constexpr int kRingOutPx = 14; // ...and ends this far outside it
constexpr int kFaceInsetPx = 8;
constexpr double kLevelHidden = 0.9; // the layer's opacity over all but a twentieth of the ring
constexpr double kButtonFloor = 3.0;

using PauseMenu = HeadlessGame;

TEST_F(PauseMenu, ButtonsStandOnACardThatHidesTheLevel)
{
    drawForReal();
    script("60 down ESCAPE\n");
    gGame->state = kStateEnterStage1;
    runFrames(90);
    std::vector<tColor> frame;
    int width = 0, height = 0;
    ASSERT_TRUE(readPicture(frame, width, height));
    const cPixels& layer = texture("pauselayer.png");
    ASSERT_EQ(static_cast<int>(layer.width), width);
    for (int top : kPauseButtonTopsPx) {
        const int left = kPauseButtonLeftPx, right = left + kPauseButtonWidthPx, bottom = top + kPauseButtonHeightPx;
        std::vector<double> face, ring, layerOpacity;
        for (int y = top - kRingOutPx; y < bottom + kRingOutPx; ++y)
            for (int x = left - kRingOutPx; x < right + kRingOutPx; ++x) {
                const size_t at = static_cast<size_t>(y * width + x);
                const bool nearButton =
                    x >= left - kRingInPx && x < right + kRingInPx && y >= top - kRingInPx && y < bottom + kRingInPx;
                if (!nearButton) {
                    ring.push_back(luminance(frame[at]));
                    layerOpacity.push_back((layer.argb[at] >> 24) / 255.0);
                } else if (x >= left + kFaceInsetPx && x < right - kFaceInsetPx && y >= top + kFaceInsetPx &&
                           y < bottom - kFaceInsetPx) {
                    face.push_back(luminance(frame[at]));
                }
            }
        const double hidden = percentile(layerOpacity, 0.05);
        const double standsOut = contrast(median(face), median(ring));
        RecordProperty("opacity_" + std::to_string(top), std::to_string(hidden));
        RecordProperty("contrast_" + std::to_string(top), std::to_string(standsOut));
        EXPECT_GE(hidden, kLevelHidden) << "the level shows around the button at y " << top;
        EXPECT_GE(standsOut, kButtonFloor) << "button at y " << top << ": " << standsOut << ":1";
    }
}

// ------------------------------------------------------------------------------------------------ fire aura

// The burning crayon must stay readable inside its fire aura: the share of its body that the aura clearly
// changes, from the same frame drawn with and without the aura, while it stands still and burns.
constexpr int kBodyLeftPx = 8; // the crayon's body inside its 48 x 96 frame, above the feet
constexpr int kBodyRightPx = 40;
constexpr int kBodyTopPx = 5;
constexpr int kBodyBottomPx = 75;
constexpr int kClearChange = 32; // channel distance
constexpr double kMostOfBodyHidden = 0.5;
constexpr int kAuraSamples = 20;
constexpr int kFramesBetweenSamples = 5;

double bodyShareHidden(const std::vector<tColor>& withAura, const std::vector<tColor>& withoutAura, int width,
                       int height, const cPlayer& player)
{
    const int left = static_cast<int>(player.sprite->x) - gWorldOffset->x;
    const int top = static_cast<int>(player.sprite->y) - gWorldOffset->y;
    int changed = 0, all = 0;
    for (int y = std::max(top + kBodyTopPx, 0); y < std::min(top + kBodyBottomPx, height); ++y)
        for (int x = std::max(left + kBodyLeftPx, 0); x < std::min(left + kBodyRightPx, width); ++x) {
            const size_t at = static_cast<size_t>(y * width + x);
            ++all;
            if (channelDistance(withAura[at], withoutAura[at]) > kClearChange) ++changed;
        }
    return all == 0 ? 1.0 : static_cast<double>(changed) / all;
}

using FireAura = HeadlessGame;

TEST_F(FireAura, LeavesMostOfTheBurningPlayerInSight)
{
    drawForReal();
    script("100-104 down F H\n"); // both at once give the fire power-up
    gGame->state = kStateEnterStage1;
    runFrames(150);
    cPlayer* player = gGame->player1;
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->powerUp, colorRed);
    std::vector<double> hidden;
    std::vector<tColor> withAura, withoutAura;
    int width = 0, height = 0;
    for (int sample = 0; sample < kAuraSamples; ++sample) {
        runFrames(kFramesBetweenSamples);
        ASSERT_TRUE(readPicture(withAura, width, height));
        for (auto& emitter : player->aura) emitter->visible = false;
        gGame->render();
        for (auto& emitter : player->aura) emitter->visible = true;
        ASSERT_TRUE(readPicture(withoutAura, width, height));
        hidden.push_back(bodyShareHidden(withAura, withoutAura, width, height, *player));
    }
    const double typical = median(hidden);
    RecordProperty("hidden", std::to_string(typical));
    EXPECT_LE(typical, kMostOfBodyHidden) << "the aura clearly changes " << typical * 100 << " % of the body";
}

} // namespace
