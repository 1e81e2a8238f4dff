// Every character of every text the game draws has a glyph in the font that draws it: a missing one is
// silently dropped or drawn as a blank. A sign standing between two words (slash, backslash, bar) must be as tall
// as the capitals, or between words of capitals it reads as a gap ("Producer\Artist" as "PRODUCER ARTIST").
// Runs from the repository root.
#include "game/game.h"
#include "platform/fonts.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

struct cTextSeen {
    unsigned long drawn = 0;                            // texts drawn so far
    std::set<std::pair<std::string, std::string>> gaps; // text, the characters its font lacks
    std::set<std::pair<std::string, char>> shortSigns;  // text, a sign in it lower than its capitals
};

cTextSeen& seen()
{
    static cTextSeen record;
    return record;
}

void watchText(unsigned fontId, const std::string& text)
{
    ++seen().drawn;
    const std::string missing = gFonts->missingGlyphs(fontId, text);
    if (!missing.empty()) seen().gaps.insert({text, missing});
    constexpr int kRoundingPx = 1;
    for (const char sign : std::string("/\\|"))
        if (text.find(sign) != std::string::npos &&
            gFonts->glyphHeight(fontId, sign) + kRoundingPx < gFonts->glyphHeight(fontId, 'X'))
            seen().shortSigns.insert({text, sign});
}

struct cScreenVisit {
    const char* what;
    int enterState;
    const char* input; // input script from the visit's first frame, or empty
    int frames;
};

// clang-format off
const cScreenVisit kVisits[] = {
    {"splash", kStateEnterSplash, "", 30},
    {"title", kStateEnterTitle, "", 5},
    {"options", kStateEnterOptions, "", 5},
    {"prompt", kStateEnterPrompt, "", 5},
    {"credits", kStateEnterCredits, "", 5},
    {"win", kStateEnterWin, "", 5},
    {"lose", kStateEnterLose, "", 5},
    {"practice and its pause menu", kStateEnterPractice, "60 tap ESCAPE\n", 90},
    {"stage 1-1 and its pause menu", kStateEnterStage1, "60 tap ESCAPE\n", 90},
    {"arena and its pause menu", kStateEnterArena, "60 tap ESCAPE\n", 90},
};
// clang-format on

class TextGlyphs : public HeadlessGame {
protected:
    void TearDown() override
    {
        gFonts->textWatch = nullptr;
        HeadlessGame::TearDown();
    }
};

TEST_F(TextGlyphs, EveryCharacterDrawnHasAGlyphInItsFontAndSignsReachTheCapitals)
{
    seen() = cTextSeen{};
    gFonts->textWatch = watchText;
    for (const cScreenVisit& visit : kVisits) {
        input = cInputScript{};
        if (visit.input[0] != '\0') script(visit.input);
        gGame->state = visit.enterState;
        const unsigned long before = seen().drawn;
        runFrames(visit.frames);
        EXPECT_GT(seen().drawn, before) << visit.what << " drew no text";
    }
    for (const auto& [text, missing] : seen().gaps) ADD_FAILURE() << "\"" << text << "\" lacks \"" << missing << "\"";
    for (const auto& [text, sign] : seen().shortSigns)
        ADD_FAILURE() << "\"" << text << "\": its '" << sign << "' is lower than the capitals";
}

} // namespace
