// Key codes of the game's 256-entry key table (the DirectInput numbering the game compares against) and the
// mouse button numbers.
#pragma once

constexpr unsigned char kKeyEscape = 0x01;
constexpr unsigned char kKeyReturn = 0x1C;
constexpr unsigned char kKeyKeypadEnter = 0x9C;
constexpr unsigned char kKeyW = 0x11;
constexpr unsigned char kKeyA = 0x1E;
constexpr unsigned char kKeyS = 0x1F;
constexpr unsigned char kKeyD = 0x20;
constexpr unsigned char kKeyF = 0x21;
constexpr unsigned char kKeyH = 0x23;
constexpr unsigned char kKeySpace = 0x39;
constexpr unsigned char kKeyArrowUp = 0xC8;
constexpr unsigned char kKeyArrowLeft = 0xCB;
constexpr unsigned char kKeyArrowRight = 0xCD;
constexpr unsigned char kKeyArrowDown = 0xD0;

constexpr unsigned kMouseLeft = 0;
constexpr unsigned kMouseRight = 1;
constexpr unsigned kMouseMiddle = 2;
