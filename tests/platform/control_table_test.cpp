// The control table: the default layout is the game's own, remapping moves an action, a binding held
// elsewhere is swapped rather than doubled, and the names read back what they write.
#include "platform/control_table.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Builds a snapshot with just these keys down and reads it through the table directly. No cInput
// takes part, so this tells what is held, not what was newly pressed.
cActionFrame holding(std::initializer_list<unsigned char> keys, const cControlTable& table = defaultControls())
{
    cInputSnapshot snapshot;
    for (unsigned char key : keys) snapshot.keys[key] = kKeyDown;
    return readActions(snapshot, table);
}

constexpr cBinding key(unsigned char code) { return {eBindingKind::key, code, 0}; }

} // namespace

TEST(ControlTable, DefaultsAreTheGamesOwnKeys)
{
    using enum eAction;
    struct cCase {
        std::initializer_list<unsigned char> keys;
        eSeat seat;
        eAction action;
        bool held;
    };
    // The player seat accepts letters and arrows alike, while the arena splits them between its
    // two seats. Fire is a chord: F and H must be down together, and either one alone does
    // nothing.
    const cCase cases[] = {
        {{kKeyW}, eSeat::player, jump, true},
        {{kKeySpace}, eSeat::player, jump, true},
        {{kKeyArrowUp}, eSeat::player, jump, true},
        {{kKeyA}, eSeat::player, left, true},
        {{kKeyArrowLeft}, eSeat::player, left, true},
        {{kKeyD}, eSeat::player, right, true},
        {{kKeyArrowRight}, eSeat::player, right, true},
        {{kKeyS}, eSeat::player, dig, true},
        {{kKeyArrowDown}, eSeat::player, dig, true},
        {{kKeyF, kKeyH}, eSeat::player, fire, true},
        {{kKeyF}, eSeat::player, fire, false},
        {{kKeyH}, eSeat::player, fire, false},
        {{kKeyEscape}, eSeat::player, pause, true},
        {{kKeyReturn}, eSeat::player, start, true},
        {{kKeyW}, eSeat::arenaLeft, jump, true},
        {{kKeySpace}, eSeat::arenaLeft, jump, false},
        {{kKeyArrowUp}, eSeat::arenaLeft, jump, false},
        {{kKeyA}, eSeat::arenaLeft, left, true},
        {{kKeyD}, eSeat::arenaLeft, right, true},
        {{kKeyArrowLeft}, eSeat::arenaLeft, left, false},
        {{kKeyArrowUp}, eSeat::arenaRight, jump, true},
        {{kKeyW}, eSeat::arenaRight, jump, false},
        {{kKeyArrowLeft}, eSeat::arenaRight, left, true},
        {{kKeyArrowRight}, eSeat::arenaRight, right, true},
        {{kKeyA}, eSeat::arenaRight, left, false},
    };
    // The failure message reads the first key of the case, so every case must list at least one.
    // The frame with no keys is therefore checked separately below.
    for (const cCase& c : cases)
        EXPECT_EQ(holding(c.keys).isHeld(c.seat, c.action), c.held)
            << seatName(c.seat) << " " << actionName(c.action) << " key " << int(*c.keys.begin());
    cInputSnapshot mouse;
    mouse.buttons[kMouseLeft] = kKeyDown;
    EXPECT_TRUE(readActions(mouse, defaultControls()).isHeld(eSeat::player, draw));
    EXPECT_EQ(holding({}), cActionFrame{});
}

TEST(ControlTable, RemappingMovesTheActionToTheNewKey)
{
    // The table is a global shared with other tests, so it starts from the defaults here and is
    // set back to them at the end.
    gControls = defaultControls();
    // Names the first key slot of the player's jump, which holds W by default.
    const cBindingSlot firstJumpKey{eSeat::player, eAction::jump, false, 0};
    EXPECT_FALSE(rebind(gControls, firstJumpKey, key(0x25))); // K: held by nothing else
    cInputScript script;
    // W goes down in the first update and K in the second, so the old and the new key are each
    // checked in their own frame.
    std::istringstream text("1 down W\n2 down K\n");
    std::string error;
    ASSERT_TRUE(script.parse(text, error)) << error;
    gInputSource = &script;
    cInput input;
    input.update();
    EXPECT_FALSE(input.isActionDown(eAction::jump)) << "the old key does nothing";
    input.update();
    EXPECT_TRUE(input.isActionDown(eAction::jump));
    EXPECT_TRUE(input.wasActionPressed(eAction::jump));
    // The script is a local object, so the global pointer to it must be cleared before the test
    // returns.
    gInputSource = nullptr;
    gControls = defaultControls();
    EXPECT_EQ(gControls, defaultControls());
    EXPECT_TRUE(holding({kKeyW}, gControls).isHeld(eSeat::player, eAction::jump)) << "defaults restored";
}

TEST(ControlTable, AKeyHeldElsewhereIsSwappedNotDoubled)
{
    cControlTable table = defaultControls();
    const cBindingSlot firstJumpKey{eSeat::player, eAction::jump, false, 0};
    cBindingSlot swapped{};
    // rebind returns true when the key was already in use and reports the slot that held it. A
    // belonged to left, so jump gets A and left receives jump's old W; no action loses its
    // binding.
    ASSERT_TRUE(rebind(table, firstJumpKey, key(kKeyA), &swapped));
    EXPECT_EQ(swapped.action, eAction::left);
    EXPECT_EQ(table.at(swapped), key(kKeyW));
    const cActionFrame a = holding({kKeyA}, table);
    EXPECT_TRUE(a.isHeld(eSeat::player, eAction::jump));
    EXPECT_FALSE(a.isHeld(eSeat::player, eAction::left));
    EXPECT_TRUE(holding({kKeyW}, table).isHeld(eSeat::player, eAction::left));

    // The arena's two crayons are read together: one key cannot steer both.
    cControlTable arena = defaultControls();
    // The conflict reaches across seats: the left crayon takes the up arrow from the right one,
    // which gets W in return.
    ASSERT_TRUE(rebind(arena, {eSeat::arenaLeft, eAction::jump, false, 0}, key(kKeyArrowUp), &swapped));
    EXPECT_EQ(swapped.seat, eSeat::arenaRight);
    EXPECT_TRUE(holding({kKeyW}, arena).isHeld(eSeat::arenaRight, eAction::jump));

    // Menus and play are never read in the same frame: UP both jumps and moves up a menu.
    cControlTable menus = defaultControls();
    // The result is false because nothing was swapped: W now serves both the menu press and the
    // jump.
    EXPECT_FALSE(rebind(menus, {eSeat::player, eAction::menuPress, false, 0}, key(kKeyW)));
    EXPECT_TRUE(holding({kKeyW}, menus).isHeld(eSeat::player, eAction::jump));
}

TEST(ControlTable, NamesReadBackWhatTheyWrite)
{
    for (const auto& seat : defaultControls().seats)
        for (const cActionBindings& bindings : seat) {
            // Each pointer marks the first element of one array, and comparing it tells which
            // array's length to use, as the two may differ.
            for (const auto* side : {&bindings.keys[0], &bindings.pad[0]}) {
                const size_t count = side == &bindings.keys[0] ? bindings.keys.size() : bindings.pad.size();
                for (size_t i = 0; i < count; ++i) {
                    // Starts from values unlike a blank binding, so a parse that leaves a field
                    // unwritten shows up in the comparison.
                    cBinding read{eBindingKind::key, 1, 1};
                    ASSERT_TRUE(parseBinding(bindingName(side[i]), read)) << bindingName(side[i]);
                    EXPECT_EQ(read, side[i]) << bindingName(side[i]);
                }
            }
        }
    // One sample of each written form. A number is accepted as well, but a code that has a name is
    // written back by that name, so 0x1C returns as RETURN.
    for (const char* name : {"F+H", "MOUSE1", "PAD_A", "PAD_LEFTX-", "PAD_TRIGGERRIGHT+", "0x1C", "-"}) {
        cBinding read;
        ASSERT_TRUE(parseBinding(name, read)) << name;
        EXPECT_EQ(bindingName(read), std::string(name) == "0x1C" ? "RETURN" : name);
    }
    // Among the refused forms are chords lacking a half or naming an unknown key, an axis without
    // its direction sign, and 0x1FF, which is too large for the one-byte key code.
    for (const char* bad : {"", "+", "F+", "PAD_", "PAD_Z", "PAD_LEFTX", "MOUSE9", "SHIFTLOCK", "0x1FF", "W+NOPE"}) {
        cBinding read;
        EXPECT_FALSE(parseBinding(bad, read)) << bad;
    }
}
