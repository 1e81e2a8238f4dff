// Text layout against a fixed-width measure: 10 px per character, 20 px lines.
#include <gtest/gtest.h>

#include "platform/text_layout.h"

namespace {

// In an area 100 px wide, "ab" measures 20 px, so centred text starts at (100 - 20) / 2 = 40 and
// right-aligned text at 100 - 20 = 80.
constexpr int kCharWidthPx = 10;
constexpr int kLineHeightPx = 20;

// The width counts bytes, spaces included: "aaa bbb" is 7 x 10 = 70 px, which exactly fills the 70
// px area of the word break cases and must still fit on one line.
int fixedWidth(const std::string& text) { return static_cast<int>(text.size()) * kCharWidthPx; }

struct cPlacedLine {
    const char* text;
    int x;
    int y;
};

struct cLayoutCase {
    const char* name;
    const char* text;
    // Left, top, right, bottom in absolute pixels, not a size: the button caption area {10, 20,
    // 160, 170} is 150 px each way, so "ab" lands at 10 + (150 - 20) / 2 = 75 and 20 + (150 - 20)
    // / 2 = 85.
    destRect area;
    unsigned format;
    // In order from top to bottom. Empty lines made by leading breaks are listed too, since each
    // takes up a line height.
    std::vector<cPlacedLine> expected;
};

// clang-format off
const cLayoutCase kCases[] = {
    {"left top", "ab", {0, 0, 100, 100}, kTextLeft | kTextTop, {{"ab", 0, 0}}},
    {"centre", "ab", {0, 0, 100, 100}, kTextCentre, {{"ab", 40, 0}}},
    {"right", "ab", {0, 0, 100, 100}, kTextRight, {{"ab", 80, 0}}},
    {"vertical centre", "ab", {0, 0, 100, 100}, kTextVerticalCentre, {{"ab", 0, 40}}},
    {"bottom", "ab", {0, 0, 100, 100}, kTextBottom, {{"ab", 0, 80}}},
    {"button caption", "ab", {10, 20, 160, 170}, kTextCentre | kTextVerticalCentre, {{"ab", 75, 85}}},
    {"right bottom two lines", "a\nbcd", {0, 0, 100, 100}, kTextRight | kTextBottom, {{"a", 90, 60}, {"bcd", 70, 80}}},
    {"centred block of two", "ab\ncd", {0, 0, 100, 100}, kTextVerticalCentre, {{"ab", 0, 30}, {"cd", 0, 50}}},
    {"explicit breaks", "a\nb", {0, 0, 100, 100}, kTextLeft, {{"a", 0, 0}, {"b", 0, 20}}},
    {"leading breaks push down", "\n\nx", {5, 5, 100, 100}, kTextLeft, {{"", 5, 5}, {"", 5, 25}, {"x", 5, 45}}},
    {"final break adds no line", "ab\n", {0, 0, 100, 100}, kTextVerticalCentre, {{"ab", 0, 40}}},
    {"word break", "aaa bbb ccc", {0, 0, 70, 100}, kTextWordBreak, {{"aaa bbb", 0, 0}, {"ccc", 0, 20}}},
    {"word break centres each line", "aaa bbb ccc", {0, 0, 70, 100}, kTextWordBreak | kTextCentre,
     {{"aaa bbb", 0, 0}, {"ccc", 20, 20}}},
    {"long word stands alone", "abcdefghij k", {0, 0, 50, 100}, kTextWordBreak, {{"abcdefghij", 0, 0}, {"k", 0, 20}}},
    {"no wrap without word break", "aaa bbb ccc", {0, 0, 30, 100}, kTextLeft, {{"aaa bbb ccc", 0, 0}}},
    {"point rectangle", "hi", {300, 200, 0, 0}, kTextNoClip, {{"hi", 300, 200}}},
};
// clang-format on

TEST(TextLayout, PlacesLinesForEachFlagCombination)
{
    for (const cLayoutCase& layoutCase : kCases) {
        SCOPED_TRACE(layoutCase.name);
        const auto lines = layoutText(layoutCase.text, layoutCase.area, layoutCase.format, kLineHeightPx, fixedWidth);
        // This must stop the test on a mismatch: the loop below uses the same index for both lists
        // and would run past the end of the shorter one.
        ASSERT_EQ(lines.size(), layoutCase.expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, layoutCase.expected[i].text);
            EXPECT_EQ(lines[i].x, layoutCase.expected[i].x);
            EXPECT_EQ(lines[i].y, layoutCase.expected[i].y);
        }
    }
}

} // namespace
