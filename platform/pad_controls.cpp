// Pad to keyboard and mouse translation.
#include "platform/pad_controls.h"

#include "platform/key_codes.h"

#include <cstdlib>

namespace {

constexpr int kStickPushed = 16000;   // half-way: a stick this far over counts as a held direction
constexpr int kStickDeadZone = 6000;  // below this a resting stick does not drift the cursor
constexpr int kCursorSpeed = 10;      // px per frame at full deflection of the right stick
constexpr int kTriggerPulled = 16000; // half-way pulled

struct cPadKeys {
    unsigned char left, right, jump, dig;
};

constexpr cPadKeys kPadKeys[kPads] = {
    {kKeyA, kKeyD, kKeyW, kKeyS},
    {kKeyArrowLeft, kKeyArrowRight, kKeyArrowUp, kKeyArrowDown},
};

int stickDirection(std::int16_t value) { return value <= -kStickPushed ? -1 : (value >= kStickPushed ? 1 : 0); }

int cursorStep(std::int16_t value)
{
    if (std::abs(value) < kStickDeadZone) return 0;
    return value * kCursorSpeed / kPadAxisMax;
}

void hold(cInputSnapshot& snapshot, unsigned char key, bool down)
{
    if (down) snapshot.keys[key] = kKeyDown;
}

void applyPad(const cPadState& pad, const cPadKeys& keys, cInputSnapshot& snapshot)
{
    const int run = stickDirection(pad.axis(ePadAxis::leftX));
    hold(snapshot, keys.left, pad.isDown(ePadButton::dpadLeft) || run < 0);
    hold(snapshot, keys.right, pad.isDown(ePadButton::dpadRight) || run > 0);
    hold(snapshot, keys.jump, pad.isDown(ePadButton::a));
    hold(snapshot, keys.dig, pad.isDown(ePadButton::b));
    hold(snapshot, kKeyEscape, pad.isDown(ePadButton::start));
    hold(snapshot, kKeyReturn, pad.isDown(ePadButton::back));
    if (pad.axis(ePadAxis::rightTrigger) >= kTriggerPulled) snapshot.buttons[kMouseLeft] = kKeyDown;
    snapshot.mouseDx += cursorStep(pad.axis(ePadAxis::rightX));
    snapshot.mouseDy += cursorStep(pad.axis(ePadAxis::rightY));
}

} // namespace

void applyPadControls(cInputSnapshot& snapshot)
{
    for (int i = 0; i < kPads; ++i)
        if (snapshot.pads[static_cast<size_t>(i)].connected)
            applyPad(snapshot.pads[static_cast<size_t>(i)], kPadKeys[i], snapshot);
}

int padMenuDirection(const cPadState& pad)
{
    if (!pad.connected) return 0;
    if (pad.isDown(ePadButton::dpadUp) || pad.isDown(ePadButton::dpadLeft)) return -1;
    if (pad.isDown(ePadButton::dpadDown) || pad.isDown(ePadButton::dpadRight)) return 1;
    const int vertical = stickDirection(pad.axis(ePadAxis::leftY));
    return vertical != 0 ? vertical : stickDirection(pad.axis(ePadAxis::leftX));
}
