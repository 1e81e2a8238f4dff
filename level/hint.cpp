// Hint signs take their picture from the sign type's file; an unknown type shows image 0.
#include "level/hint.h"

#include "platform/textures.h"
#include "platform/uv_rect.h"

namespace {

// clang-format off
constexpr const char* kHintImages[kHintTypeCount] = {
    "hint_movement.png", "hint_jump.png",    "hint_draw.png",      "hint_highjump.png",
    "hint_up.png",       "hint_down.png",    "hint_left.png",      "hint_right.png",
    "hint_up_left.png",  "hint_up_right.png", "hint_down_left.png", "hint_down_right.png",
};
// clang-format on

int signImage(unsigned hintType)
{
    if (hintType >= kHintTypeCount) return 0;
    return static_cast<int>(gTextures->loadImage(kHintImages[hintType], kWholePicture));
}

} // namespace

cHint::cHint(unsigned hintType, float x, float y) : type(hintType)
{
    sign.setImage(signImage(hintType));
    sign.setPosition(x, y);
    sign.setWorldSpace(true);
    sign.solid = false;
}
