// Lays text out in a rectangle the way the system's DrawText does for the flags the game uses: explicit line
// breaks, word wrapping, horizontal and vertical alignment. Pure arithmetic on a width-measuring function.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"

constexpr unsigned kTextLeft = 0x0;
constexpr unsigned kTextCentre = 0x1;
constexpr unsigned kTextRight = 0x2;
constexpr unsigned kTextTop = 0x0;
constexpr unsigned kTextVerticalCentre = 0x4;
constexpr unsigned kTextBottom = 0x8;
constexpr unsigned kTextWordBreak = 0x10;
constexpr unsigned kTextNoClip = 0x100;

struct cTextLine {
    std::string text;
    int x;     // px, left edge of the line
    int y;     // px, top edge of the line
    int width; // px
};

using TextMeasure = std::function<int(const std::string&)>;

// Lines of text placed in area; empty lines are kept (they push later lines down) but a final line break adds none.
std::vector<cTextLine> layoutText(const std::string& text, const destRect& area, unsigned format, int lineHeight,
                                  const TextMeasure& measure);
