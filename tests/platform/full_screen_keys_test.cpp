// Alt+Enter switches full screen; its Return is never the game's, however the keys are let go.
#include "platform/full_screen_keys.h"

#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr unsigned char kKeyLeftAlt = 0x38;

enum eStep { kDown, kUp, kRead };

struct cStep {
    eStep what;
    unsigned code;       // kDown, kUp: the key
    bool altHeld;        // kDown: Alt is held as the key goes down
    bool gameSeesReturn; // kDown: the press is latched for the game; kRead: the key table shows it down
};

struct cSequence {
    const char* what;
    std::vector<cStep> steps;
};

// Replays the steps as the device sees them: key events, then a read of the keys still held.
void replay(const cSequence& sequence)
{
    cFullScreenKeys keys;
    std::vector<unsigned> held;
    for (const cStep& step : sequence.steps) {
        if (step.what == kDown) {
            EXPECT_EQ(keys.keyDown(step.code, step.altHeld), step.gameSeesReturn) << sequence.what;
            held.push_back(step.code);
        } else if (step.what == kUp) {
            keys.keyUp(step.code);
            std::erase(held, step.code);
        } else {
            cInputSnapshot snapshot;
            for (unsigned code : held) snapshot.keys[code] = kKeyDown;
            keys.hide(snapshot);
            const bool shown = snapshot.keys[kKeyReturn] == kKeyDown || snapshot.keys[kKeyKeypadEnter] == kKeyDown;
            EXPECT_EQ(shown, step.gameSeesReturn) << sequence.what;
        }
    }
}

TEST(FullScreenKeys, AReturnPressedWithAltIsTheSwitchsUntilItIsLetGo)
{
    // clang-format off
    const cSequence sequences[] = {
        {"Alt+Return, Return let go first",
         {{kDown, kKeyLeftAlt, false, true}, {kDown, kKeyReturn, true, false}, {kRead, 0, false, false},
          {kUp, kKeyReturn, false, false}, {kUp, kKeyLeftAlt, false, false}, {kRead, 0, false, false}}},
        {"Alt let go while Return is still held",
         {{kDown, kKeyLeftAlt, false, true}, {kDown, kKeyReturn, true, false}, {kUp, kKeyLeftAlt, false, false},
          {kRead, 0, false, false}, {kRead, 0, false, false}, {kUp, kKeyReturn, false, false},
          {kRead, 0, false, false}}},
        {"keypad Enter with Alt, Alt let go first",
         {{kDown, kKeyLeftAlt, false, true}, {kDown, kKeyKeypadEnter, true, false}, {kUp, kKeyLeftAlt, false, false},
          {kRead, 0, false, false}}},
        {"after the switch, a Return of its own is the game's",
         {{kDown, kKeyLeftAlt, false, true}, {kDown, kKeyReturn, true, false}, {kUp, kKeyLeftAlt, false, false},
          {kUp, kKeyReturn, false, false}, {kDown, kKeyReturn, false, true}, {kRead, 0, false, true}}},
        {"a Return held before Alt stays the game's",
         {{kDown, kKeyReturn, false, true}, {kDown, kKeyLeftAlt, false, true}, {kRead, 0, false, true}}},
    };
    // clang-format on
    for (const cSequence& sequence : sequences) replay(sequence);
}

} // namespace
