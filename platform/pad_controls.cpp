// The pads' cursor and the Controls screen's capture of a pad input.
#include "platform/pad_controls.h"

#include <cstdlib>

namespace {

constexpr int kPushed = 16000;       // half-way, as the control table reads it
constexpr int kStickDeadZone = 6000; // below this a resting stick does not drift the cursor
constexpr int kCursorSpeed = 10;     // px per frame at full deflection of the right stick

int cursorStep(std::int16_t value)
{
    if (std::abs(value) < kStickDeadZone) return 0;
    return value * kCursorSpeed / kPadAxisMax;
}

int pushed(std::int16_t value) { return value <= -kPushed ? -1 : (value >= kPushed ? 1 : 0); }

} // namespace

void applyPadCursor(cInputSnapshot& snapshot)
{
    for (const cPadState& pad : snapshot.pads) {
        if (!pad.connected) continue;
        snapshot.mouseDx += cursorStep(pad.axis(ePadAxis::rightX));
        snapshot.mouseDy += cursorStep(pad.axis(ePadAxis::rightY));
    }
}

bool newPadInput(const tPads& now, const tPads& before, cBinding& pressed)
{
    for (size_t i = 0; i < now.size(); ++i) {
        if (!now[i].connected) continue;
        for (int b = 0; b < static_cast<int>(ePadButton::count); ++b) {
            const auto button = static_cast<ePadButton>(b);
            if (now[i].isDown(button) && !before[i].isDown(button)) {
                pressed = {eBindingKind::padButton, static_cast<std::uint8_t>(b), 0};
                return true;
            }
        }
        for (int a = 0; a < static_cast<int>(ePadAxis::count); ++a) {
            const auto axis = static_cast<ePadAxis>(a);
            const int direction = pushed(now[i].axis(axis));
            if (direction == 0 || direction == pushed(before[i].axis(axis))) continue;
            pressed = {direction < 0 ? eBindingKind::padAxisLow : eBindingKind::padAxisHigh,
                       static_cast<std::uint8_t>(a), 0};
            return true;
        }
    }
    return false;
}
