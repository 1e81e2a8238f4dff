// The one table between the devices and the players: for every seat and action, the keys (or mouse buttons)
// and the pad buttons (or stick and trigger directions) that hold it. The default table is the game's own
// layout; the player may change it on the Controls screen, and the settings file keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/actions.h"
#include "platform/input_source.h"

enum class eBindingKind : std::uint8_t {
    none,
    key,         // code: key code; chord: a second key that must be held too (0 for none)
    mouseButton, // code: 0 left, 1 right, 2 middle
    padButton,   // code: ePadButton
    padAxisLow,  // code: ePadAxis pushed toward its low end (left, up)
    padAxisHigh, // code: ePadAxis pushed toward its high end (right, down, a trigger pulled)
};

struct cBinding {
    eBindingKind kind = eBindingKind::none;
    std::uint8_t code = 0;
    std::uint8_t chord = 0;

    bool isPad() const
    {
        return kind == eBindingKind::padButton || kind == eBindingKind::padAxisLow || kind == eBindingKind::padAxisHigh;
    }
    bool operator==(const cBinding&) const = default;
};

constexpr int kKeySlots = 3; // keys or mouse buttons per action
constexpr int kPadSlots = 4; // pad buttons or directions per action (the menus take the D-pad and the stick)

struct cActionBindings {
    std::array<cBinding, kKeySlots> keys{};
    std::array<cBinding, kPadSlots> pad{};
    bool operator==(const cActionBindings&) const = default;
};

// One place in the table: a seat's action, its keys or its pad side, and the slot there.
struct cBindingSlot {
    eSeat seat;
    eAction action;
    bool pad;
    int index;
};

struct cControlTable {
    std::array<std::array<cActionBindings, kActions>, kSeats> seats{};

    cActionBindings& of(eSeat seat, eAction action);
    const cActionBindings& of(eSeat seat, eAction action) const;
    cBinding& at(const cBindingSlot& slot);
    const cBinding& at(const cBindingSlot& slot) const;
    bool operator==(const cControlTable&) const = default;
};

// The game's own layout: W/SPACE/UP jump, A/LEFT and D/RIGHT run, S/DOWN dig, F+H fire, ESCAPE pauses,
// RETURN goes on; in the arena W/A/D against UP/LEFT/RIGHT; on a pad the D-pad or left stick runs, A jumps,
// B digs, Start pauses, Back goes on and the right trigger draws.
const cControlTable& defaultControls();

// The slot read at the same time as `slot` that already holds the binding; false when none does.
bool findHolder(const cControlTable& table, const cBindingSlot& slot, const cBinding& binding, cBindingSlot& holder);
// Puts the binding into the slot. When another slot read at the same time already holds it, that slot gets
// the one this slot had (a swap), so that no input ever holds two actions at once; that slot is returned.
// Returns false when nothing else held it.
bool rebind(cControlTable& table, const cBindingSlot& slot, const cBinding& binding,
            cBindingSlot* swappedWith = nullptr);

// This frame's actions from a snapshot whose presses are already latched into its held keys and buttons.
cActionFrame readActions(const cInputSnapshot& snapshot, const cControlTable& table);

// Names as the settings file and the Controls screen write them: "W", "F+H", "MOUSE1", "PAD_A", "PAD_LEFTX-".
std::string bindingName(const cBinding& binding);
bool parseBinding(const std::string& text, cBinding& binding);
// Settings keys: "player", "arena1", "arena2"; "left", "jump", "menu_back"...; the screen's labels.
const char* seatName(eSeat seat);
const char* actionName(eAction action);
const char* actionLabel(eAction action);

// The table the game reads; the default layout until the settings say otherwise.
extern cControlTable gControls;
