// Pad button and axis names for the input script, the settings file and the Controls screen.
#include "platform/pad.h"

#include <cstring>
#include <iterator>

namespace {

// clang-format off
constexpr const char* kButtonNames[] = {
    "A", "B", "X", "Y", "BACK", "GUIDE", "START", "LEFTSTICK", "RIGHTSTICK", "LEFTSHOULDER", "RIGHTSHOULDER",
    "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT",
};
// clang-format on
constexpr const char* kAxisNames[] = {"LEFTX", "LEFTY", "RIGHTX", "RIGHTY", "TRIGGERLEFT", "TRIGGERRIGHT"};

// Only the counts are compared, so a new button without a name fails to compile, but the order of
// names must be kept in step with ePadButton by hand.
static_assert(std::size(kButtonNames) == static_cast<size_t>(ePadButton::count));
static_assert(std::size(kAxisNames) == static_cast<size_t>(ePadAxis::count));

// The position in the table is the enum value, so "DPAD_LEFT" gives 13. The match is exact and
// case-sensitive, and name must not be null.
template <size_t N>
int indexOf(const char* const (&names)[N], const char* name)
{
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], name) == 0) return static_cast<int>(i);
    return -1;
}

} // namespace

int padButtonByName(const char* name) { return indexOf(kButtonNames, name); }

int padAxisByName(const char* name) { return indexOf(kAxisNames, name); }

// Indexes without a range check: button must be a real one, not ePadButton::count.
const char* padButtonName(ePadButton button) { return kButtonNames[static_cast<size_t>(button)]; }

const char* padAxisName(ePadAxis axis) { return kAxisNames[static_cast<size_t>(axis)]; }
