// Players who see colours differently still tell the power-ups apart. The running game's own pictures of each
// pick-up and of the crayon with each power are seen as with protanopia, deuteranopia and tritanopia (Machado,
// Oliveira and Fernandes 2009, severity 1.0, on linear sRGB), and every two powers must stay apart in each:
// - by colour: the CIEDE2000 difference of their typical colours is at least kColourFloor; or
// - by shape: both cues are seen (their pixels differ plainly from the picture drawn without them) and their
//   masks, laid on each other at the pick-up's centre or the crayon's frame, overlap by at most kShapeOverlap.
// Runs from the repository root. With GLIMMERDASH_CUE_PICTURES naming a folder it also writes the pictures it
// measured there, as seen in each vision, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/power_up.h"
#include "level/stages.h"
#include "level/trigger.h"
#include "platform/render_device.h"
#include "platform/world_offset.h"
#include "tests/draw/picture_fixture.h"
#include "tests/support/headless_game.h"

namespace {

// About 2 is a difference seen side by side on large patches; a power is seen small, on its own, often moving,
// and told by memory, so ten times that. (Flat red and brown, the closest two powers, are 26 apart.)
constexpr double kColourFloor = 20.0;
// A pixel belongs to a cue when the cue changes it this much in the vision at hand: a plain, not a faint, edge.
constexpr double kSeenDifference = 10.0;
// Intersection over union of two masks laid on each other. A disc and the square around it overlap by pi / 4,
// about 0.79, and nobody takes one for the other.
constexpr double kShapeOverlap = 0.75;
constexpr int kPickUpShapePx = 150; // fewer seen pixels are no shape (a 32 x 32 cue covers 400 to 600)
constexpr int kMarkShapePx = 80;    // the 24 x 24 mark over the crayon
constexpr int kStrongPaint = 96;    // a pixel the fountain or the crayon paints nearly opaquely
constexpr int kFountainFrames = 90; // every fountain has shown each of its dots

enum class eVision { normal, protanopia, deuteranopia, tritanopia };
constexpr eVision kVisions[] = {eVision::normal, eVision::protanopia, eVision::deuteranopia, eVision::tritanopia};

const char* visionName(eVision vision)
{
    switch (vision) {
    case eVision::normal: return "normal";
    case eVision::protanopia: return "protanopia";
    case eVision::deuteranopia: return "deuteranopia";
    case eVision::tritanopia: return "tritanopia";
    }
    return "";
}

using tMatrix = std::array<std::array<double, 3>, 3>;

// clang-format off
const std::map<eVision, tMatrix> kVisionMatrices = {
    {eVision::normal,       {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}}},
    {eVision::protanopia,   {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {eVision::deuteranopia, {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {eVision::tritanopia,   {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};
// clang-format on

struct cLab {
    double l, a, b;
};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int encoded(double value)
{
    const double c = std::clamp(value, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(s * 255.0));
}

std::array<double, 3> seenLinear(tColor colour, eVision vision)
{
    const std::array<double, 3> rgb = {linear((colour >> 16) & 0xFF), linear((colour >> 8) & 0xFF),
                                       linear(colour & 0xFF)};
    const tMatrix& m = kVisionMatrices.at(vision);
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

tColor seenColour(tColor colour, eVision vision)
{
    const std::array<double, 3> rgb = seenLinear(colour, vision);
    return 0xFF000000u | static_cast<tColor>(encoded(rgb[0]) << 16) | static_cast<tColor>(encoded(rgb[1]) << 8) |
           static_cast<tColor>(encoded(rgb[2]));
}

// CIELAB under D65.
cLab seenLab(tColor colour, eVision vision)
{
    const std::array<double, 3> rgb = seenLinear(colour, vision);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(const cLab& one, const cLab& two)
{
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * one.a, a2 = (1.0 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    auto hue = [](double b, double a) {
        const double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = cp1 == 0.0 ? 0.0 : hue(one.b, a1), h2 = cp2 == 0.0 ? 0.0 : hue(two.b, a2);
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dL = two.l - one.l, dC = cp2 - cp1;
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));
    const double lMean = (one.l + two.l) / 2.0, cpMean = (cp1 + cp2) / 2.0;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cpMean7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
    const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                     rt * (dC / sc) * (dH / sh));
}

int channelDistance(tColor a, tColor b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// A rectangle of the screen, cut from three pictures of one moment: as drawn, without the power's paint (the
// fountain or the crayon), and without the cues.
struct cWindow {
    int width = 0, height = 0;
    std::vector<tColor> drawn, unpainted, uncued;
};

// The colour a power shows: the median of each CIELAB component over the lightest quarter of the pixels the
// fountain or the crayon clearly paints. Both are light pictures in dark crayon outlines (a fountain's dot is a
// light core in a dark ring), and the tint is the light part's colour; the dark outlines are alike for every
// power.
cLab typicalColour(const cWindow& window, eVision vision)
{
    std::vector<cLab> painted;
    for (size_t i = 0; i < window.drawn.size(); ++i)
        if (channelDistance(window.drawn[i], window.unpainted[i]) > kStrongPaint)
            painted.push_back(seenLab(window.drawn[i], vision));
    if (painted.empty()) return {0.0, 0.0, 0.0};
    std::sort(painted.begin(), painted.end(), [](const cLab& x, const cLab& y) { return x.l > y.l; });
    const size_t lightest = std::max<size_t>(1, painted.size() / 4);
    auto median = [&painted, lightest](double cLab::*component) {
        std::vector<double> values;
        for (size_t i = 0; i < lightest; ++i) values.push_back(painted[i].*component);
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    return {median(&cLab::l), median(&cLab::a), median(&cLab::b)};
}

// The cue's inked shape: the pixels it plainly changes, but for its white edge, which only keeps the shape
// apart from the ground and rounds every outline alike.
std::vector<bool> cueMask(const cWindow& window, eVision vision)
{
    const cLab white = seenLab(colorWhite, vision);
    std::vector<bool> mask(window.drawn.size());
    for (size_t i = 0; i < mask.size(); ++i) {
        const cLab drawn = seenLab(window.drawn[i], vision);
        mask[i] = deltaE2000(drawn, seenLab(window.uncued[i], vision)) > kSeenDifference &&
                  deltaE2000(drawn, white) > kSeenDifference;
    }
    return mask;
}

int countOf(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

double overlap(const std::vector<bool>& one, const std::vector<bool>& two)
{
    int both = 0, either = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        both += one[i] && two[i];
        either += one[i] || two[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

struct cSubject {
    tColor power;
    cWindow window;
};

const char* powerName(tColor power)
{
    switch (power) {
    case colorRed: return "red";
    case colorGreen: return "green";
    case colorBrown: return "brown";
    default: return "black";
    }
}

void expectEveryPairApart(const char* what, const std::vector<cSubject>& subjects, int shapePx)
{
    for (eVision vision : kVisions) {
        for (size_t i = 0; i < subjects.size(); ++i)
            for (size_t j = i + 1; j < subjects.size(); ++j) {
                const cSubject& one = subjects[i];
                const cSubject& two = subjects[j];
                const double colour = deltaE2000(typicalColour(one.window, vision), typicalColour(two.window, vision));
                const std::vector<bool> maskOne = cueMask(one.window, vision), maskTwo = cueMask(two.window, vision);
                const bool shapesSeen = countOf(maskOne) >= shapePx && countOf(maskTwo) >= shapePx;
                const double shared = shapesSeen ? overlap(maskOne, maskTwo) : 1.0;
                const std::string pair = std::string(what) + " " + visionName(vision) + " " + powerName(one.power) +
                                         "-" + powerName(two.power);
                ::testing::Test::RecordProperty(pair + " colour", std::to_string(colour));
                ::testing::Test::RecordProperty(pair + " shape overlap", std::to_string(shared));
                if (vision == eVision::normal) continue; // recorded to compare with
                EXPECT_TRUE(colour >= kColourFloor || shared <= kShapeOverlap)
                    << pair << ": colours " << colour << " apart (floor " << kColourFloor << "), shapes "
                    << (shapesSeen ? "overlap " + std::to_string(shared) : std::string("not both seen"));
            }
    }
}

// For a person to look at: each window as drawn, seen in each vision, side by side, twice the size.
void writePictures(const char* what, const std::vector<cSubject>& subjects)
{
    const char* folder = std::getenv("GLIMMERDASH_CUE_PICTURES");
    if (folder == nullptr || subjects.empty()) return;
    const int w = subjects.front().window.width, h = subjects.front().window.height;
    const int columns = static_cast<int>(subjects.size());
    for (eVision vision : kVisions) {
        std::vector<std::uint32_t> sheet(static_cast<size_t>(columns * w * 2 * h * 2), 0xFF808080);
        for (int s = 0; s < columns; ++s)
            for (int y = 0; y < h * 2; ++y)
                for (int x = 0; x < w * 2; ++x)
                    sheet[static_cast<size_t>(y * columns * w * 2 + s * w * 2 + x)] = seenColour(
                        subjects[static_cast<size_t>(s)].window.drawn[static_cast<size_t>(y / 2 * w + x / 2)], vision);
        const std::string path = std::string(folder) + "/" + what + "-" + visionName(vision) + ".png";
        EXPECT_TRUE(writePng(path, static_cast<unsigned>(columns * w * 2), static_cast<unsigned>(h * 2), sheet))
            << path;
    }
}

constexpr int kSubjectX = 560; // where the subject is brought on the screen, clear of the HUD and the cursor
constexpr int kSubjectY = 330;
constexpr tColor kPowers[] = {colorRed, colorGreen, colorBrown, colorBlack};

class PowerCues : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        gPlayAids.colourCues = true;
        drawForReal();
        script("1 mouse 20 580\n"); // the cursor out of the way
        gGame->state = kStateEnterStage2;
        runFrames(kFountainFrames);
    }

    void TearDown() override
    {
        gPlayAids = cPlayAids{};
        HeadlessGame::TearDown();
    }

    std::vector<tColor> drawnPicture()
    {
        gGame->render();
        std::vector<tColor> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(readPicture(pixels, width, height));
        EXPECT_EQ(width, 800);
        return pixels;
    }

    static std::vector<tColor> cut(const std::vector<tColor>& picture, int left, int top, int width, int height)
    {
        std::vector<tColor> out;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) out.push_back(picture[static_cast<size_t>(y * 800 + x)]);
        return out;
    }

    // The three pictures of the moment; `painted` is the visible flag of what the power paints.
    cWindow window(int left, int top, int width, int height, bool& painted)
    {
        cWindow out{width, height, {}, {}, {}};
        out.drawn = cut(drawnPicture(), left, top, width, height);
        const bool cues = gPlayAids.colourCues;
        gPlayAids.colourCues = false;
        out.uncued = cut(drawnPicture(), left, top, width, height);
        gPlayAids.colourCues = cues;
        painted = false;
        out.unpainted = cut(drawnPicture(), left, top, width, height);
        painted = true;
        return out;
    }
};

TEST_F(PowerCues, EveryTwoPickUpsAreToldApartInEachColourVision)
{
    constexpr int kAbovePx = 112, kBelowPx = 24, kSidePx = 32; // the fountain rises about 100 px
    std::vector<cSubject> pickUps;
    for (tColor power : kPowers) {
        cPowerUp* found = nullptr;
        for (cTrigger* trigger = cTrigger::first(); trigger && !found; trigger = cTrigger::next())
            if (auto* powerUp = dynamic_cast<cPowerUp*>(trigger); powerUp && powerUp->effect->color == power)
                found = powerUp;
        ASSERT_NE(found, nullptr) << powerName(power) << " is not placed on stage 2-1";
        gWorldOffset->x = static_cast<int>(found->x) - kSubjectX;
        gWorldOffset->y = static_cast<int>(found->y) - kSubjectY;
        pickUps.push_back({power, window(kSubjectX - kSidePx, kSubjectY - kAbovePx, 2 * kSidePx, kAbovePx + kBelowPx,
                                         found->effect->visible)});
    }
    writePictures("pick-ups", pickUps);
    expectEveryPairApart("pick-ups", pickUps, kPickUpShapePx);
}

TEST_F(PowerCues, TheCrayonWithEachPowerIsToldApartInEachColourVision)
{
    constexpr int kAbovePx = 32, kSidePx = 8;                      // the mark stands over the crayon's frame
    constexpr int kHudLeft = 560, kHudWidth = 80, kHudHeight = 84; // the shape hangs under the block gauge
    cPlayer* player = gGame->player1;
    ASSERT_NE(player, nullptr);
    std::vector<cSubject> crayons, hudIcons;
    for (tColor power : kPowers) { // black last: it keeps the time the power before it had
        player->setPowerUp(power);
        ASSERT_EQ(player->powerUp, power);
        const int frameLeft = static_cast<int>(player->sprite->x), frameTop = static_cast<int>(player->sprite->y);
        gWorldOffset->x = frameLeft - kSubjectX;
        gWorldOffset->y = frameTop - kSubjectY;
        const int width = static_cast<int>(player->sprite->getWidth()) + 2 * kSidePx;
        const int height = static_cast<int>(player->sprite->getHeight()) + kAbovePx;
        crayons.push_back(
            {power, window(kSubjectX - kSidePx, kSubjectY - kAbovePx, width, height, player->sprite->visible)});
        hudIcons.push_back({power, window(kHudLeft, 0, kHudWidth, kHudHeight, player->sprite->visible)});
    }
    writePictures("crayons", crayons);
    writePictures("hud", hudIcons);
    expectEveryPairApart("crayons", crayons, kMarkShapePx);
}

} // namespace
