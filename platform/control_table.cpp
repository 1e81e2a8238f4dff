// The control table: the default layout, swaps, the per-frame reading and the names.
#include "platform/control_table.h"

#include <iterator>

#include "platform/key_codes.h"
#include "platform/key_names.h"
#include "platform/pad.h"

// Turns a snapshot of keyboard, mouse and pads into held and tapped actions through a table of
// bindings, and lets that table be edited and written as text. readActions walks the seats and
// actions, asking readKeySide and padsHold about the slots; rebind relies on findHolder to swap a
// binding instead of duplicating it; bindingName and parseBinding convert between a binding and
// its text. gControls starts as a copy of the defaults, so editing it leaves them intact.
cControlTable gControls = defaultControls();

namespace {

constexpr int kPushed = 16000; // half-way: a stick this far over, or a trigger this far pulled, counts as held

constexpr cBinding key(unsigned char code, unsigned char chord = 0) { return {eBindingKind::key, code, chord}; }
constexpr cBinding mouse(unsigned button) { return {eBindingKind::mouseButton, static_cast<std::uint8_t>(button), 0}; }
constexpr cBinding pad(ePadButton button) { return {eBindingKind::padButton, static_cast<std::uint8_t>(button), 0}; }
constexpr cBinding low(ePadAxis axis) { return {eBindingKind::padAxisLow, static_cast<std::uint8_t>(axis), 0}; }
constexpr cBinding high(ePadAxis axis) { return {eBindingKind::padAxisHigh, static_cast<std::uint8_t>(axis), 0}; }

// This array and the two below are indexed by enum value, so their order must follow eSeat and
// eAction. The static_asserts catch a wrong count but not a wrong order.
constexpr const char* kSeatNames[] = {"player", "arena1", "arena2"};
constexpr const char* kActionNames[] = {"left",  "right", "jump",          "dig",       "fire",       "pause",
                                        "start", "draw",  "menu_previous", "menu_next", "menu_press", "menu_back"};
constexpr const char* kActionLabels[] = {
    "Left", "Right",    "Jump",       "Dig",         "Fire (at once)", "Pause", "Start / leave practice",
    "Draw", "Menu: up", "Menu: down", "Menu: press", "Menu: back"};
static_assert(std::size(kSeatNames) == kSeats);
static_assert(std::size(kActionLabels) == kActions);
static_assert(std::size(kActionNames) == kActions);

// Fills slots from index 0 and leaves the rest as they were, which in a fresh table means unbound.
// std::copy checks no bounds, so a list may hold at most kKeySlots or kPadSlots entries.
void set(cControlTable& table, eSeat seat, eAction action, std::initializer_list<cBinding> keys,
         std::initializer_list<cBinding> padInputs)
{
    cActionBindings& bindings = table.of(seat, action);
    std::copy(keys.begin(), keys.end(), bindings.keys.begin());
    std::copy(padInputs.begin(), padInputs.end(), bindings.pad.begin());
}

cControlTable makeDefaults()
{
    using enum eAction;
    using B = ePadButton;
    using X = ePadAxis;
    cControlTable t;
    const eSeat p = eSeat::player;
    set(t, p, left, {key(kKeyA), key(kKeyArrowLeft)}, {pad(B::dpadLeft), low(X::leftX)});
    set(t, p, right, {key(kKeyD), key(kKeyArrowRight)}, {pad(B::dpadRight), high(X::leftX)});
    set(t, p, jump, {key(kKeyW), key(kKeySpace), key(kKeyArrowUp)}, {pad(B::a)});
    set(t, p, dig, {key(kKeyS), key(kKeyArrowDown)}, {pad(B::b)});
    set(t, p, fire, {key(kKeyF, kKeyH)}, {});
    set(t, p, pause, {key(kKeyEscape)}, {pad(B::start)});
    set(t, p, start, {key(kKeyReturn)}, {pad(B::back)});
    set(t, p, draw, {mouse(kMouseLeft)}, {high(X::rightTrigger)});
    set(t, p, menuPrevious, {key(kKeyArrowUp), key(kKeyArrowLeft)},
        {pad(B::dpadUp), pad(B::dpadLeft), low(X::leftY), low(X::leftX)});
    set(t, p, menuNext, {key(kKeyArrowDown), key(kKeyArrowRight)},
        {pad(B::dpadDown), pad(B::dpadRight), high(X::leftY), high(X::leftX)});
    set(t, p, menuPress, {key(kKeySpace)}, {pad(B::a)});
    set(t, p, menuBack, {key(kKeyEscape)}, {pad(B::b)});
    // One row per arena seat, in the order left, right, jump that the loop below picks by index.
    const cBinding arenaKeys[2][3] = {{key(kKeyA), key(kKeyD), key(kKeyW)},
                                      {key(kKeyArrowLeft), key(kKeyArrowRight), key(kKeyArrowUp)}};
    // Both seats get identical pad inputs because padsHold reads a different pad for each of them.
    for (int i = 0; i < 2; ++i) {
        const eSeat seat = i == 0 ? eSeat::arenaLeft : eSeat::arenaRight;
        set(t, seat, left, {arenaKeys[i][0]}, {pad(B::dpadLeft), low(X::leftX)});
        set(t, seat, right, {arenaKeys[i][1]}, {pad(B::dpadRight), high(X::leftX)});
        set(t, seat, jump, {arenaKeys[i][2]}, {pad(B::a)});
    }
    return t;
}

// Depends on the enum order: the menu actions must stay at the end of eAction, from menuPrevious
// on.
bool isMenuAction(eAction action) { return action >= eAction::menuPrevious; }

bool isArena(eSeat seat) { return seat != eSeat::player; }

// Two slots are read in the same frames: the same kind of screen (play or menu), and the same seat or both
// crayons of the arena.
bool readTogether(const cBindingSlot& a, const cBindingSlot& b)
{
    return isMenuAction(a.action) == isMenuAction(b.action) &&
           (a.seat == b.seat || (isArena(a.seat) && isArena(b.seat)));
}

bool keyDown(const cInputSnapshot& snapshot, unsigned code) { return (snapshot.keys[code] & kKeyDown) != 0; }

// A disconnected pad holds nothing, whatever its state contains. Axis directions are tested by
// sign: a reading of -20000 holds the low binding, 20000 the high one, and 0 neither. Key and
// mouse bindings give false.
bool padHolds(const cPadState& state, const cBinding& binding)
{
    if (!state.connected) return false;
    switch (binding.kind) {
    case eBindingKind::padButton: return state.isDown(static_cast<ePadButton>(binding.code));
    case eBindingKind::padAxisLow: return state.axis(static_cast<ePadAxis>(binding.code)) <= -kPushed;
    case eBindingKind::padAxisHigh: return state.axis(static_cast<ePadAxis>(binding.code)) >= kPushed;
    default: return false;
    }
}

// The crayon of the stages listens to every pad; each arena crayon to its own.
bool padsHold(const cInputSnapshot& snapshot, eSeat seat, const cBinding& binding)
{
    switch (seat) {
    case eSeat::arenaLeft: return padHolds(snapshot.pads[0], binding);
    case eSeat::arenaRight: return padHolds(snapshot.pads[1], binding);
    default:
        for (const cPadState& state : snapshot.pads)
            if (padHolds(state, binding)) return true;
        return false;
    }
}

// What one key or mouse binding reports; tapped is set only together with held.
struct cReading {
    bool held = false;
    bool tapped = false;
};

cReading readKeySide(const cInputSnapshot& snapshot, const cBinding& binding)
{
    switch (binding.kind) {
    case eBindingKind::key: {
        // Chord 0 means that no second key is needed.
        const bool chordHeld = binding.chord == 0 || keyDown(snapshot, binding.chord);
        const bool held = keyDown(snapshot, binding.code) && chordHeld;
        // The press is looked up for the main key alone. With F+H, pressing F while H is down is a
        // tap, but pressing H while F is already down gives only a hold.
        return {held, held && snapshot.keysPressed[binding.code]};
    }
    case eBindingKind::mouseButton: {
        const bool held = (snapshot.buttons[binding.code] & kKeyDown) != 0;
        return {held, held && snapshot.buttonsPressed[binding.code]};
    }
    default: return {};
    }
}

} // namespace

cActionBindings& cControlTable::of(eSeat seat, eAction action)
{
    return seats[static_cast<size_t>(seat)][static_cast<size_t>(action)];
}

const cActionBindings& cControlTable::of(eSeat seat, eAction action) const
{
    return seats[static_cast<size_t>(seat)][static_cast<size_t>(action)];
}

// The slot's index must be below kKeySlots on the key side and below kPadSlots on the pad side;
// the array access doesn't check it.
cBinding& cControlTable::at(const cBindingSlot& slot)
{
    cActionBindings& bindings = of(slot.seat, slot.action);
    return slot.pad ? bindings.pad[static_cast<size_t>(slot.index)] : bindings.keys[static_cast<size_t>(slot.index)];
}

const cBinding& cControlTable::at(const cBindingSlot& slot) const
{
    const cActionBindings& bindings = of(slot.seat, slot.action);
    return slot.pad ? bindings.pad[static_cast<size_t>(slot.index)] : bindings.keys[static_cast<size_t>(slot.index)];
}

const cControlTable& defaultControls()
{
    // Built on the first call, so the initialiser of gControls can already use it during start-up.
    static const cControlTable defaults = makeDefaults();
    return defaults;
}

// Scans by seat, action, keys before pad, then index, and stops at the first match. When nothing
// matches, holder is left untouched.
bool findHolder(const cControlTable& table, const cBindingSlot& slot, const cBinding& binding, cBindingSlot& holder)
{
    // Empty slots all compare equal, so without this test clearing a slot would count as a clash
    // with another empty one.
    if (binding.kind == eBindingKind::none) return false;
    for (int s = 0; s < kSeats; ++s) {
        for (int a = 0; a < kActions; ++a) {
            for (int side = 0; side < 2; ++side) {
                const int slots = side == 0 ? kKeySlots : kPadSlots;
                for (int i = 0; i < slots; ++i) {
                    const cBindingSlot other{static_cast<eSeat>(s), static_cast<eAction>(a), side == 1, i};
                    const bool same = other.seat == slot.seat && other.action == slot.action && other.pad == slot.pad &&
                                      other.index == slot.index;
                    // Skipping the slot itself lets it be given the binding it already has without
                    // a swap. Another slot of the same action still counts as a holder.
                    if (same || !readTogether(slot, other) || !(table.at(other) == binding)) continue;
                    holder = other;
                    return true;
                }
            }
        }
    }
    return false;
}

bool rebind(cControlTable& table, const cBindingSlot& slot, const cBinding& binding, cBindingSlot* swappedWith)
{
    cBindingSlot holder{};
    // The search has to run before the table changes, and previous has to be a copy because the
    // next assignment overwrites that slot. In the default layout, giving S to the player's first
    // jump slot finds S under dig, so jump gets S and dig gets W. If the slot was empty, the
    // holder ends up empty and the binding has simply moved.
    const bool held = findHolder(table, slot, binding, holder);
    const cBinding previous = table.at(slot);
    table.at(slot) = binding;
    if (!held) return false;
    table.at(holder) = previous;
    if (swappedWith) *swappedWith = holder;
    return true;
}

// An action is held when at least one of its bindings is, so letting go of one of two held keys
// doesn't end it.
cActionFrame readActions(const cInputSnapshot& snapshot, const cControlTable& table)
{
    cActionFrame frame;
    for (int s = 0; s < kSeats; ++s) {
        const auto seat = static_cast<eSeat>(s);
        for (int a = 0; a < kActions; ++a) {
            const auto action = static_cast<eAction>(a);
            const cActionBindings& bindings = table.of(seat, action);
            bool held = false;
            bool tapped = false;
            for (const cBinding& binding : bindings.keys) {
                const cReading reading = readKeySide(snapshot, binding);
                held = held || reading.held;
                tapped = tapped || reading.tapped;
            }
            // Pads add holds only; taps come from the keys and mouse buttons. Once held is true
            // the remaining pad slots aren't read.
            for (const cBinding& binding : bindings.pad) held = held || padsHold(snapshot, seat, binding);
            if (held) frame.hold(seat, action);
            if (tapped) frame.tap(seat, action);
        }
    }
    return frame;
}

std::string bindingName(const cBinding& binding)
{
    switch (binding.kind) {
    case eBindingKind::key:
        return binding.chord ? keyName(binding.code) + "+" + keyName(binding.chord) : keyName(binding.code);
    // Button codes count from 0 but names from 1, so code 0 is written MOUSE1.
    case eBindingKind::mouseButton: return "MOUSE" + std::to_string(binding.code + 1);
    case eBindingKind::padButton: return std::string("PAD_") + padButtonName(static_cast<ePadButton>(binding.code));
    case eBindingKind::padAxisLow: return std::string("PAD_") + padAxisName(static_cast<ePadAxis>(binding.code)) + "-";
    case eBindingKind::padAxisHigh: return std::string("PAD_") + padAxisName(static_cast<ePadAxis>(binding.code)) + "+";
    default: return "-";
    }
}

// Reads the spellings that bindingName writes. On failure it returns false and leaves binding
// unchanged.
bool parseBinding(const std::string& text, cBinding& binding)
{
    if (text == "-") {
        binding = {};
        return true;
    }
    if (text.rfind("PAD_", 0) == 0) {
        const std::string name = text.substr(4);
        // Button names are tried first; only a name that is no button is read as an axis with a
        // direction sign. "PAD_LEFTX-" is cut to "LEFTX", and its '-' selects padAxisLow.
        if (const int button = padButtonByName(name.c_str()); button >= 0) {
            binding = {eBindingKind::padButton, static_cast<std::uint8_t>(button), 0};
            return true;
        }
        if (name.empty() || (name.back() != '-' && name.back() != '+')) return false;
        const int axis = padAxisByName(name.substr(0, name.size() - 1).c_str());
        if (axis < 0) return false;
        binding = {name.back() == '-' ? eBindingKind::padAxisLow : eBindingKind::padAxisHigh,
                   static_cast<std::uint8_t>(axis), 0};
        return true;
    }
    if (text.size() == 6 && text.rfind("MOUSE", 0) == 0 && text[5] >= '1' && text[5] <= '3') {
        binding = {eBindingKind::mouseButton, static_cast<std::uint8_t>(text[5] - '1'), 0};
        return true;
    }
    const size_t plus = text.find('+', 1); // "+" alone is no key; "F+H" is a chord
    // Without a '+', plus is npos and substr takes the whole text. For "F+H" plus is 1, giving "F"
    // as the key and "H" as the chord.
    const int code = keyCodeByName(text.substr(0, plus));
    const int chord = plus == std::string::npos ? 0 : keyCodeByName(text.substr(plus + 1));
    // A chord code of 0 after a '+' is refused because, once stored, it would mean a plain key
    // without a chord.
    if (code <= 0 || chord < 0 || (plus != std::string::npos && chord == 0)) return false;
    binding = {eBindingKind::key, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(chord)};
    return true;
}

const char* seatName(eSeat seat) { return kSeatNames[static_cast<size_t>(seat)]; }

const char* actionName(eAction action) { return kActionNames[static_cast<size_t>(action)]; }

const char* actionLabel(eAction action) { return kActionLabels[static_cast<size_t>(action)]; }
