// Controls screen: the pages of places, what pressing one does, the capture of a new input, and the
// screen's frame (menu keys, mouse and pad move and press; Escape leaves).
#include "game/controls_screen.h"

#include <cstdint>
#include <string>

#include "draw/gui.h"
#include "game/front_end.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/uv_rect.h"

namespace {

// Shows the binding and assist pages and changes gControls and gPlayAids through them.
// controlsCells lays a page out as a flat list of places; updating and drawing each rebuild it and
// find the chosen place by the index in the shared cControlsScreen, so its order matters.
// updateControls hands a pressed place to pressControlsCell. For a binding that turns capturing
// on, and later frames pass new inputs to captureBinding until one is stored or Escape cancels.
// enterControls has to run before renderControls, which looks up the two menu buttons added there.
constexpr cScreenRelease kControlsRelease = {true, false, true, true, false, false, false};

// clang-format off
constexpr int kTabTop = 72,        kTabHeight = 30,   kTabWidth = 150;
// The three tabs start at x 150, 325 and 500, with 25 pixels between them.
constexpr int kFirstTabLeft = 150, kTabGap = 175;
constexpr int kHeadingTop = 110;
// Cells 22 high in rows of 25 leave 3 pixels between rows.
constexpr int kRowTop = 136,       kRowHeight = 25,   kCellHeight = 22;
constexpr int kLabelLeft = 20,     kLabelRight = 225;
constexpr int kKeyLeft = 235,      kKeyWidth = 96,    kKeyGap = 100;
// The second pad cell ends at 545 + 125 + 120 = 790, exactly the right edge of kPanel.
constexpr int kPadLeft = 545,      kPadWidth = 120,   kPadGap = 125;
constexpr int kAidLeft = 400,      kAidWidth = 150;
constexpr int kNoticeTop = 452;
constexpr int kButtonsTop = 490,   kButtonWidth = 150, kButtonHeight = 50; // one state of the menu button
constexpr int kDefaultsLeft = 215, kBackLeft = 435;
constexpr int kTextInset = 3; // px from a cell's top to its text
// clang-format on
constexpr int kPadCellsShown = 2; // the menus' other two pad inputs (the stick) stay as they are
// Also the row offset of the second arena player, so it must match the length of kArenaActions.
constexpr int kSeatRowsInArena = 3;

// Starts just under the tabs, which end at 72 + 30 = 102, and reaches past the notice line, which
// ends at 452 + 22 = 474, but stays above the buttons at 490.
constexpr destRect kPanel = {10, 104, 790, 478}; // a light plate under the table, so black text reads well
constexpr tColor kPanelColour = 0xFFD8DDEE;
constexpr tColor kCellColour = 0xFFFFFFFF;
constexpr tColor kCellTextColour = 0xFF000000;
constexpr tColor kChosenColour = 0xFF1C2470; // the place the keys, pad or mouse are on
constexpr tColor kChosenTextColour = 0xFFFFFFFF;
constexpr tColor kWaitingColour = 0xFFA0102A; // waiting for the new input
constexpr tColor kLabelColour = 0xFF000000;

// The Defaults and Back places are drawn as the game's menu buttons, kept by the GUI manager in this order.
constexpr int kDefaultsButton = 0;
// These numbers follow the order in which addMenuButtons meets the two places in the cell list.
constexpr int kBackButton = 1;

constexpr eAction kArenaActions[kSeatRowsInArena] = {eAction::left, eAction::right, eAction::jump};

// Turns a size into right and bottom edges. The second key cell of row 2 has left 335 and top 186,
// giving {335, 186, 431, 208}.
destRect cellArea(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

int rowTop(int row) { return kRowTop + row * kRowHeight; }

// Appends one action's places, keys first and then pad. The page given to each cell is only a
// filler: page is read for tabs alone.
void addBindingRow(std::vector<cControlsCell>& cells, eSeat seat, eAction action, int row)
{
    for (int i = 0; i < kKeySlots; ++i) {
        cells.push_back({eCellKind::binding, cellArea(kKeyLeft + i * kKeyGap, rowTop(row), kKeyWidth, kCellHeight),
                         eControlsPage::player, cBindingSlot{seat, action, false, i}});
    }
    for (int i = 0; i < kPadCellsShown; ++i) {
        cells.push_back({eCellKind::binding, cellArea(kPadLeft + i * kPadGap, rowTop(row), kPadWidth, kCellHeight),
                         eControlsPage::player, cBindingSlot{seat, action, true, i}});
    }
}

const char* aidLabel(eAid aid)
{
    switch (aid) {
    case eAid::gameSpeed: return "Game speed";
    case eAid::longerTime: return "Time limit x1.5";
    case eAid::sturdyCrayon: return "Enemies cannot hurt the crayon";
    case eAid::calmEffects: return "Calmer effects";
    case eAid::colourCues: return "Shapes for the power-up colours";
    }
    return "";
}

// The text is built from gPlayAids at each call, so a changed aid shows in the next drawn frame.
std::string aidValue(eAid aid)
{
    auto onOff = [](bool on) { return std::string(on ? "on" : "off"); };
    switch (aid) {
    case eAid::gameSpeed: return std::to_string(gPlayAids.gameSpeedPercent) + " %";
    case eAid::longerTime: return onOff(gPlayAids.longerTime);
    case eAid::sturdyCrayon: return onOff(gPlayAids.sturdyCrayon);
    case eAid::calmEffects: return onOff(gPlayAids.calmEffects);
    case eAid::colourCues: return onOff(gPlayAids.colourCues);
    }
    return "";
}

// 100 % steps down to 50 % and round again.
int nextGameSpeed(int percent)
{
    const int slower = percent - kGameSpeedStepPercent;
    // The test is strict, so the slowest speed itself can be chosen; one step below it wraps to
    // 100.
    return slower < kSlowestGameSpeedPercent ? 100 : slower;
}

// Writes straight into gPlayAids, with no confirm step. playerVsEnemies, for one, reads
// sturdyCrayon at each contact, so a change there counts from the next touch.
void changeAid(eAid aid)
{
    switch (aid) {
    case eAid::gameSpeed: gPlayAids.gameSpeedPercent = nextGameSpeed(gPlayAids.gameSpeedPercent); break;
    case eAid::longerTime: gPlayAids.longerTime = !gPlayAids.longerTime; break;
    case eAid::sturdyCrayon: gPlayAids.sturdyCrayon = !gPlayAids.sturdyCrayon; break;
    case eAid::calmEffects: gPlayAids.calmEffects = !gPlayAids.calmEffects; break;
    case eAid::colourCues: gPlayAids.colourCues = !gPlayAids.colourCues; break;
    }
}

// The arena seats get a prefix because they share action labels with the single player; without it
// a swap notice could name two places alike.
std::string slotName(const cBindingSlot& slot)
{
    std::string name = actionLabel(slot.action);
    if (slot.seat == eSeat::arenaLeft) return "Arena 1 " + name;
    if (slot.seat == eSeat::arenaRight) return "Arena 2 " + name;
    return name;
}

// Pad names without their common prefix, so that they fit their place.
std::string shownName(const cBinding& binding)
{
    const std::string name = bindingName(binding);
    // Drops the first four characters. A pad name must have at least that many, since substr
    // throws when the start lies past the end.
    return binding.isPad() ? name.substr(4) : name;
}

// The page decides what is reset: on the assists page only the aids, on either other page the
// whole of gControls, so the player and arena bindings go back together.
void restoreDefaults(cControlsScreen& screen)
{
    if (screen.page == eControlsPage::assists) {
        gPlayAids = cPlayAids{};
        screen.notice = "Every assist and aid is off again";
    } else {
        gControls = defaultControls();
        screen.notice = "The game's own controls are back";
    }
}

// Defaults and Back look and act as the game's menu buttons. The GUI manager only keeps and draws them: the
// screen's own keys, pad and mouse choose and press its places, these two among them.
void addMenuButtons(const std::vector<cControlsCell>& cells)
{
    // controlsCells lists Defaults before Back, which gives them the numbers in kDefaultsButton
    // and kBackButton. Change the order there and the constants must follow.
    for (const cControlsCell& cell : cells) {
        if (cell.kind == eCellKind::defaults)
            gGUI->addButton(
                "Defaults", [] { restoreDefaults(controlsScreen()); }, cell.area.left, cell.area.top, kMenuButtonImage,
                kMenuButtonSize, kMenuButtonSize);
        if (cell.kind == eCellKind::back)
            gGUI->addButton("Back", goOptions, cell.area.left, cell.area.top, kMenuButtonImage, kMenuButtonSize,
                            kMenuButtonSize);
    }
}

// The chosen one shows its mouse-over face, as on the other screens.
void drawMenuButton(int key, bool chosen)
{
    // The lookup creates nothing, so the button must already have been added.
    cGUIButton& button = gGUI->getButtons().at(key);
    button.setImage(chosen ? button.hoverImage : button.normalImage);
    button.draw();
}

bool contains(const destRect& area, int x, int y)
{
    // Left and top edges count as inside, right and bottom do not: a key cell from 235 to 331
    // takes x 330 but not 331.
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

void fill(const destRect& area, tColor colour)
{
    gGraphics->drawQuad(nullptr, kWholePicture, area, colour, 0.0f, false);
}

void write(unsigned font, const std::string& text, destRect area, tColor colour, unsigned format)
{
    // The area is a copy, so moving its top leaves the caller's cell alone. A 22 pixel cell keeps
    // 19 pixels for text.
    area.top += kTextInset;
    gFonts->drawTextInRect(font, text.c_str(), &area, colour, format);
}

std::string cellText(const cControlsScreen& screen, const cControlsCell& cell, bool chosen)
{
    switch (cell.kind) {
    case eCellKind::page:
        return cell.page == eControlsPage::player ? "Player"
                                                  : (cell.page == eControlsPage::arena ? "Arena" : "Assists");
    // Only the chosen place shows the prompt during a capture; the others keep showing their
    // bindings.
    case eCellKind::binding: return chosen && screen.capturing ? "press..." : shownName(gControls.at(cell.slot));
    case eCellKind::aid: return aidValue(cell.aid);
    case eCellKind::defaults: return "Defaults";
    case eCellKind::back: return "Back";
    }
    return "";
}

void drawRowLabels(eControlsPage page)
{
    // Uses the same rowTop as the cells, so a label lines up with its places when both are given
    // the same row number. Its right edge, 225, is ten pixels short of the first key cell.
    auto label = [](int row, const std::string& text) {
        write(kFontSmall, text, {kLabelLeft, rowTop(row), kLabelRight, rowTop(row) + kCellHeight}, kLabelColour,
              kFormatRight);
    };
    if (page == eControlsPage::player) {
        // The action's number is its row, here and in controlsCells; the two loops must agree.
        for (int a = 0; a < kActions; ++a) label(a, actionLabel(static_cast<eAction>(a)));
    } else if (page == eControlsPage::arena) {
        for (int i = 0; i < kSeatRowsInArena; ++i) {
            label(i, std::string("Player 1: ") + actionLabel(kArenaActions[i]));
            label(i + kSeatRowsInArena, std::string("Player 2: ") + actionLabel(kArenaActions[i]));
        }
    } else {
        // Aids take every second row, as their cells do: aid 1 sits on row 2, at y 136 + 2 * 25 =
        // 186.
        for (int i = 0; i <= static_cast<int>(eAid::colourCues); ++i) {
            write(kFontSmall, aidLabel(static_cast<eAid>(i)),
                  {kLabelLeft, rowTop(i * 2), kAidLeft - 10, rowTop(i * 2) + kCellHeight}, kLabelColour, kFormatRight);
        }
        write(kFontSmall, "Speed, time and the sturdy crayon mark a run as assisted.",
              {0, rowTop(10), kScreenWidth, rowTop(10) + kCellHeight}, kLabelColour, kFormatCentred);
    }
    if (page != eControlsPage::assists) {
        // The heading is centred over three key columns, from x 235 to 535.
        write(kFontSmall, "Keys", {kKeyLeft, kHeadingTop, kKeyLeft + 3 * kKeyGap, kHeadingTop + kCellHeight},
              kLabelColour, kFormatCentred);
        write(kFontSmall, "Pad", {kPadLeft, kHeadingTop, kPadLeft + 2 * kPadGap, kHeadingTop + kCellHeight},
              kLabelColour, kFormatCentred);
    }
}

} // namespace

cControlsScreen& controlsScreen()
{
    // Created on the first call and kept afterwards, so the choice, the notice and a running
    // capture last from frame to frame.
    static cControlsScreen screen;
    return screen;
}

void showControlsPage(eControlsPage page)
{
    // Replaces the whole state, so no capture, swap offer or notice from an earlier visit
    // survives.
    controlsScreen() = cControlsScreen{};
    controlsScreen().page = page;
}

std::vector<cControlsCell> controlsCells(eControlsPage page)
{
    std::vector<cControlsCell> cells;
    // Tabs come first and in page order, so a tab's index equals its page number. updateControls
    // relies on this after a page change.
    for (int i = 0; i < 3; ++i) {
        cells.push_back({eCellKind::page, cellArea(kFirstTabLeft + i * kTabGap, kTabTop, kTabWidth, kTabHeight),
                         static_cast<eControlsPage>(i)});
    }
    if (page == eControlsPage::player) {
        for (int a = 0; a < kActions; ++a) addBindingRow(cells, eSeat::player, static_cast<eAction>(a), a);
    } else if (page == eControlsPage::arena) {
        // Each action adds the left seat's row and then the right seat's, so the list runs through
        // rows 0, 3, 1, 4, 2 and 5.
        for (int i = 0; i < kSeatRowsInArena; ++i) {
            addBindingRow(cells, eSeat::arenaLeft, kArenaActions[i], i);
            addBindingRow(cells, eSeat::arenaRight, kArenaActions[i], i + kSeatRowsInArena);
        }
    } else {
        for (int i = 0; i <= static_cast<int>(eAid::colourCues); ++i) {
            cControlsCell cell{eCellKind::aid, cellArea(kAidLeft, rowTop(i * 2), kAidWidth, kCellHeight)};
            cell.aid = static_cast<eAid>(i);
            cells.push_back(cell);
        }
    }
    // Defaults and Back close the list on every page with the same areas, so the buttons added
    // once in enterControls stay in place when the page changes.
    cells.push_back({eCellKind::defaults, cellArea(kDefaultsLeft, kButtonsTop, kButtonWidth, kButtonHeight)});
    cells.push_back({eCellKind::back, cellArea(kBackLeft, kButtonsTop, kButtonWidth, kButtonHeight)});
    return cells;
}

void pressControlsCell(cControlsScreen& screen, const cControlsCell& cell)
{
    // Any press drops an old swap offer, so a new capture has to ask again before it swaps.
    screen.offeredSwap.reset();
    switch (cell.kind) {
    case eCellKind::page:
        screen.page = cell.page;
        screen.notice.clear();
        break;
    case eCellKind::binding:
        // Nothing is bound yet: updateControls sends the next new input to captureBinding.
        screen.capturing = true;
        screen.notice = "Press the new input for " + slotName(cell.slot) + " (Escape keeps the old one)";
        break;
    case eCellKind::aid: changeAid(cell.aid); break;
    case eCellKind::defaults: restoreDefaults(screen); break;
    case eCellKind::back: goOptions(); break;
    }
}

// Handles one input for the waiting place. It either ends the capture, by Escape or by binding, or
// leaves capturing on with a notice that says what to do next.
void captureBinding(cControlsScreen& screen, const cBindingSlot& slot, const cBinding& pressed)
{
    // Tested before the device check, so Escape also cancels on a pad place. For the same reason
    // Escape cannot be bound here.
    if (pressed == cBinding{eBindingKind::key, kKeyEscape, 0}) {
        screen.capturing = false;
        screen.offeredSwap.reset();
        screen.notice = slotName(slot) + " keeps " + bindingName(gControls.at(slot));
        return;
    }
    // The wrong kind of device only changes the notice; the capture goes on waiting and a pending
    // swap offer stays.
    if (pressed.isPad() != slot.pad) {
        screen.notice = slot.pad ? "This place takes a pad input" : "This place takes a key or a mouse button";
        return;
    }
    cBindingSlot holder{};
    const bool heldElsewhere = findHolder(gControls, slot, pressed, holder);
    // An input held by another place needs two presses. The first finds no equal offer, stores one
    // and returns; the same input again matches it and goes on to the swap. A different held input
    // replaces the offer, while a free one is bound at once.
    if (heldElsewhere && screen.offeredSwap != pressed) {
        screen.offeredSwap = pressed;
        screen.notice = bindingName(pressed) + " is " + slotName(holder) + "'s: press it again to swap, or another";
        return;
    }
    // Read before rebind changes the slot, because the notice below names it as what the other
    // place now has.
    const cBinding previous = gControls.at(slot);
    rebind(gControls, slot, pressed);
    screen.capturing = false;
    screen.offeredSwap.reset();
    screen.notice = slotName(slot) + ": " + bindingName(pressed);
    if (heldElsewhere) screen.notice += ", and " + slotName(holder) + ": " + bindingName(previous);
}

void cGame::enterControls()
{
    releaseForScreen(kControlsRelease);
    backdrop1->setImage(loadWholeImage("blue_back.png"));
    loadStandardFonts();
    // Any page would do here, as the two button areas do not depend on it.
    addMenuButtons(controlsCells(controlsScreen().page));
    state = kStateControls;
}

void cGame::updateControls()
{
    cControlsScreen& screen = controlsScreen();
    // A local copy, so the pressed cell stays valid even when the press switches the page.
    const std::vector<cControlsCell> cells = controlsCells(screen.page);
    const int count = static_cast<int>(cells.size());
    // Brings the index into range before it is used, since pages differ in length. With 10 cells,
    // 10 becomes 0 and -1 becomes 9.
    screen.selected = (screen.selected % count + count) % count;
    // Returns before menu keys and mouse are looked at. Escape therefore reaches captureBinding
    // instead of leaving the screen, a click can itself be bound, and the choice cannot move off
    // the waiting place.
    if (screen.capturing) {
        cBinding pressed;
        if (gInput->newlyPressed(pressed))
            captureBinding(screen, cells[static_cast<size_t>(screen.selected)].slot, pressed);
        return;
    }
    if (gInput->wasActionPressed(eAction::menuBack)) {
        goOptions();
        return;
    }
    // Adding count keeps a step back from the first place positive: with 10 cells, 0 - 1 + 10
    // gives 9, the last.
    screen.selected = (screen.selected + gInput->menuStep() + count) % count;
    const std::uint32_t pointer = gInput->getCursor();
    // The cursor packs x in the low 16 bits and y in the high 16. The signed cast keeps negative
    // positions: 0xFFFF is read as -1, not 65535.
    const int x = static_cast<std::int16_t>(pointer & 0xFFFF);
    const int y = static_cast<std::int16_t>(pointer >> 16);
    int pointed = -1;
    for (int i = 0; i < count; ++i)
        if (contains(cells[static_cast<size_t>(i)].area, x, y)) pointed = i;
    // A resting pointer does not take the choice, or it would undo each move made by keys or pad.
    if (pointed >= 0 && gInput->getMouseDelta() != 0) screen.selected = pointed;
    const bool clicked = pointed >= 0 && gInput->wasButtonPressed(kMouseLeft);
    // A click chooses its place even without movement, so the press below acts on what was
    // clicked.
    if (clicked) screen.selected = pointed;
    if (clicked || gInput->wasActionPressed(eAction::menuPress)) {
        const eControlsPage before = screen.page;
        pressControlsCell(screen, cells[static_cast<size_t>(screen.selected)]);
        if (screen.page != before) screen.selected = static_cast<int>(screen.page);
    }
}

void cGame::renderControls()
{
    const cControlsScreen& screen = controlsScreen();
    backdrop1->draw();
    drawShadowed(kFont1, screen.page == eControlsPage::assists ? "\nAssists" : "\nControls", kFullScreen,
                 kTitleTextColor, kTitleShadowColor, kFormatCentred);
    // Drawn before labels and cells, which would otherwise be covered by the plate.
    fill(kPanel, kPanelColour);
    drawRowLabels(screen.page);
    const std::vector<cControlsCell> cells = controlsCells(screen.page);
    for (size_t i = 0; i < cells.size(); ++i) {
        const cControlsCell& cell = cells[i];
        const bool chosen = static_cast<int>(i) == screen.selected;
        if (cell.kind == eCellKind::defaults || cell.kind == eCellKind::back) {
            drawMenuButton(cell.kind == eCellKind::defaults ? kDefaultsButton : kBackButton, chosen);
            continue;
        }
        // The star marks the open page, which stays visible when the choice has moved on to
        // another place.
        const bool shownPage = cell.kind == eCellKind::page && cell.page == screen.page;
        const tColor fillColour = chosen ? (screen.capturing ? kWaitingColour : kChosenColour) : kCellColour;
        fill(cell.area, fillColour);
        const unsigned font = cell.kind == eCellKind::binding || cell.kind == eCellKind::aid ? kFontSmall : kFont2;
        write(font, cellText(screen, cell, chosen) + (shownPage ? " *" : ""), cell.area,
              chosen ? kChosenTextColour : kCellTextColour, kFormatCentred);
    }
    write(kFontSmall, screen.notice, {0, kNoticeTop, kScreenWidth, kNoticeTop + kCellHeight}, kLabelColour,
          kFormatCentred);
    drawLegalNotice(colorBlack);
}
