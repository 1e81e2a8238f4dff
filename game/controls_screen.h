// The Controls screen: every action with its keys and pad inputs, for the crayon of the stages and the two
// of the arena, and the assists and aids on a third page. Pick a place, press the new input; an input that
// already does something else is offered as a swap, never doubled. Keyboard, mouse or pad alone drive it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/dest_rect.h"

enum class eControlsPage { player, arena, assists };

enum class eCellKind { page, binding, aid, defaults, back };

enum class eAid { gameSpeed, longerTime, sturdyCrayon, calmEffects, colourCues };

struct cControlsCell {
    eCellKind kind;
    destRect area;
    eControlsPage page = eControlsPage::player; // page cells
    cBindingSlot slot{};                        // binding cells
    eAid aid = eAid::gameSpeed;                 // aid cells
};

struct cControlsScreen {
    eControlsPage page = eControlsPage::player;
    int selected = 0;
    bool capturing = false;              // the selected binding waits for its new input
    std::optional<cBinding> offeredSwap; // pressed once while it does something else
    std::string notice;                  // one line about the last change
};

// The screen's state for the run; a transition sets the page it opens on.
cControlsScreen& controlsScreen();
void showControlsPage(eControlsPage page);

// The places of a page, in the order the menu keys move through them.
std::vector<cControlsCell> controlsCells(eControlsPage page);
// What pressing the selected place does (a page, a binding waiting for input, an aid changed, defaults).
void pressControlsCell(cControlsScreen& screen, const cControlsCell& cell);
// The input pressed while a binding waits: Escape gives up, an input of the other side (a key for a pad
// place) is refused, an input that does something else is offered as a swap and taken when pressed again.
void captureBinding(cControlsScreen& screen, const cBindingSlot& slot, const cBinding& pressed);
