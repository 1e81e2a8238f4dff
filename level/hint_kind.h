// What a hint sign shows: one picture per kind, in the order of the sign pictures' table.
#pragma once

enum eHintKind : unsigned {
    kHintMovement,
    kHintJump,
    kHintDraw,
    kHintHighJump,
    kHintUp,
    kHintDown,
    kHintLeft,
    kHintRight,
    kHintUpLeft,
    kHintUpRight,
    kHintDownLeft,
    kHintDownRight,
};

constexpr unsigned kHintTypeCount = kHintDownRight + 1; // types from here on show the empty image
