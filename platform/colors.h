// 32-bit ARGB colours (alpha in the top byte) and the named colours shared by the whole game.
#pragma once

#include <cstdint>

using tColor = std::uint32_t;

constexpr tColor colorWhite = 0xFFFFFFFF;
constexpr tColor colorGrey = 0xFF808080;
constexpr tColor colorBlack = 0xFF000000;
constexpr tColor colorRed = 0xFFFF0000;
constexpr tColor colorGreen = 0xFF00FF00;
constexpr tColor colorBlue = 0xFF0000FF;
constexpr tColor colorYellow = 0xFFFFFF00;
constexpr tColor colorCyan = 0xFF00FFFF;
constexpr tColor colorOrange = 0xFFFF8000;
constexpr tColor colorMagenta = 0xFFFF00FF; // also the transparent colour key of loaded pictures
constexpr tColor colorPurple = 0xFF8000FF;
constexpr tColor colorBrown = 0xFF804000;

constexpr float pi = 3.14159274f;

constexpr std::uint8_t alphaOf(tColor colour) { return static_cast<std::uint8_t>(colour >> 24); }
constexpr std::uint8_t redOf(tColor colour) { return static_cast<std::uint8_t>(colour >> 16); }
constexpr std::uint8_t greenOf(tColor colour) { return static_cast<std::uint8_t>(colour >> 8); }
constexpr std::uint8_t blueOf(tColor colour) { return static_cast<std::uint8_t>(colour); }
