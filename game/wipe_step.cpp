// Wipe tile movement: even tiles go down-left, odd tiles up-right.
#include "game/wipe_step.h"

#include "platform/screen_size.h"

namespace {

constexpr float kWipeStepPixels = 40.0f;
constexpr float kOffLeftTop = -1200.0f; // a wipe picture is larger than the screen

} // namespace

cWipeStep stepWipeTile(int index, float x, float y)
{
    const float direction = index % 2 == 0 ? 1.0f : -1.0f;
    const float newX = x - direction * kWipeStepPixels;
    const float newY = y + direction * kWipeStepPixels;
    const bool offScreen = newX < kOffLeftTop || newX > kScreenWidth || newY < kOffLeftTop || newY > kScreenHeight;
    return {newX, newY, offScreen};
}
