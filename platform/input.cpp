// cInput: snapshots, edge queries and the clamped cursor.
#include "platform/input.h"

#include <algorithm>
#include <cstring>

#include "app/error.h"
#include "platform/pad_controls.h"
#include "platform/screen_size.h"

// Turns one reading of keyboard, mouse and pads per frame into held states, press edges and a
// cursor position. update() first saves the current state in the prev members, then refills it
// either from a frame input source, which delivers finished edges, or from a raw snapshot, from
// which noteWhatWentDown() derives them. The cursor moves last, by the motion either route left in
// mouseState. The queries change no state of their own and answer for the frame last read.
cInput* gInput = nullptr;

namespace {

constexpr std::int16_t kCursorMaxX = kScreenWidth; // the cursor may stand on the edge itself
constexpr std::int16_t kCursorMaxY = kScreenHeight;
constexpr unsigned kFirstMainBlockKey = 0x01; // ESCAPE
constexpr unsigned kLastMainBlockKey = 0x39;  // SPACE
constexpr unsigned kTrackedButtons = 3;

bool isDown(std::uint8_t state) { return (state & kKeyDown) != 0; }

} // namespace

cInput::~cInput() { shutdown(); }

tResult cInput::init(cWindow* gameWindow)
{
    if (window) return kResultOk;
    if (!gameWindow) {
        showError("DirectInput8Create() failed");
        return kResultFail;
    }
    window = gameWindow;
    // A device handed over by useDevice() before this call is kept. With a null device and no
    // gInputSource, readSnapshot() returns false and update() releases everything.
    if (!device) device = openSystemInput(gameWindow);
    return kResultOk;
}

void cInput::shutdown()
{
    window = nullptr;
    device.reset();
}

void cInput::useDevice(std::unique_ptr<cInputDevice> replacement) { device = std::move(replacement); }

void cInput::update()
{
    // The old state has to be saved before anything is read: copied later, both frames would be
    // equal and no edge would show except latched presses.
    std::memcpy(prevKeys, keys, sizeof keys);
    prevMouseState = mouseState;
    prevPads = pads;
    prevActions = actions;
    if (gFrameInputSource != nullptr) {
        cFrameInput input;
        gFrameInputSource->read(input);
        // The source supplies the edges too. Running noteWhatWentDown() here would recompute them
        // from the released keys and pads and wipe them.
        takeFrameInput(input);
    } else {
        cInputSnapshot snapshot;
        if (readSnapshot(snapshot))
            takeSnapshot(snapshot);
        else
            releaseEverything();
        noteWhatWentDown();
    }
    moveCursor();
    if (gInputObserver != nullptr) gInputObserver->inputRead(frameInput());
}

bool cInput::readSnapshot(cInputSnapshot& snapshot)
{
    if (gInputSource) {
        gInputSource->read(snapshot);
        return true;
    }
    return device && device->read(snapshot);
}

// A press latched between two frames reads as down in this frame, so that it is seen once.
void cInput::takeSnapshot(cInputSnapshot& snapshot)
{
    pads = snapshot.pads;
    // Comes before the copies below, so that whatever it writes into the snapshot's keys and mouse
    // is picked up by them.
    applyPadCursor(snapshot);
    for (std::size_t code = 0; code < static_cast<std::size_t>(kKeyCodes); ++code) {
        keysPressed[code] = snapshot.keysPressed[code];
        // The snapshot itself is changed as well, because readActions() below reads it and must
        // see the tap as held.
        if (snapshot.keysPressed[code]) snapshot.keys[code] = kKeyDown;
        keys[code] = snapshot.keys[code];
    }
    mouseState.lX = snapshot.mouseDx;
    mouseState.lY = snapshot.mouseDy;
    mouseState.lZ = 0;
    for (std::size_t button = 0; button < static_cast<std::size_t>(kMouseButtons); ++button) {
        buttonsPressed[button] = snapshot.buttonsPressed[button];
        if (snapshot.buttonsPressed[button]) snapshot.buttons[button] = kKeyDown;
        mouseState.buttons[button] = snapshot.buttons[button];
    }
    actions = readActions(snapshot, gControls);
    focusLost = snapshot.focusLost;
}

// Without focus nothing is held: a key let go meanwhile must not stay down (the crayon would run on).
void cInput::releaseEverything()
{
    // The next frame is compared with this released state, so a key still held when reading
    // resumes counts as pressed anew.
    std::fill(std::begin(keys), std::end(keys), 0);
    std::fill(std::begin(keysPressed), std::end(keysPressed), false);
    mouseState = cMouseState{};
    std::fill(std::begin(buttonsPressed), std::end(buttonsPressed), false);
    pads = tPads{};
    actions = cActionFrame{};
    focusLost = true;
}

// Presses are edges between two frames, so they are worked out once, from the devices' two readings.
void cInput::noteWhatWentDown()
{
    // A latched press counts even if the key was down in the frame before: held in frame 5, let go
    // and pressed again before frame 6, it reads down in both, and only keysPressed tells of the
    // second press.
    for (std::size_t code = 0; code < keysWentDown.size(); ++code)
        keysWentDown[code] = isDown(keys[code]) && (!isDown(prevKeys[code]) || keysPressed[code]);
    padButtonWentDown = false;
    // Masking out the previous buttons leaves the new ones: 0b01 before and 0b11 now gives 0b10. A
    // pad that is not connected adds nothing.
    for (std::size_t i = 0; i < pads.size(); ++i)
        padButtonWentDown = padButtonWentDown || (pads[i].connected && (pads[i].buttons & ~prevPads[i].buttons) != 0);
    padWentDown = {};
    newPadInput(pads, prevPads, padWentDown);
}

// A replay's frame: the devices' own state stays released, only what the game reads is set.
void cInput::takeFrameInput(const cFrameInput& input)
{
    std::fill(std::begin(keys), std::end(keys), 0);
    std::fill(std::begin(keysPressed), std::end(keysPressed), false);
    pads = tPads{};
    mouseState = cMouseState{};
    mouseState.lX = input.mouseDx;
    mouseState.lY = input.mouseDy;
    for (std::size_t button = 0; button < static_cast<std::size_t>(kMouseButtons); ++button) {
        mouseState.buttons[button] = (input.buttons >> button & 1u) != 0 ? kKeyDown : 0;
        buttonsPressed[button] = (input.buttonsPressed >> button & 1u) != 0;
    }
    actions = input.actions;
    // Set directly because keys stays zero: during a replay wasKeyPressed() answers while
    // isKeyDown() is false for every code.
    keysWentDown = input.keysPressed;
    padButtonWentDown = input.padButtonPressed;
    padWentDown = input.padPressed;
    focusLost = input.focusLost;
}

cFrameInput cInput::frameInput() const
{
    cFrameInput input;
    input.actions = actions;
    input.mouseDx = mouseState.lX;
    input.mouseDy = mouseState.lY;
    for (std::size_t button = 0; button < static_cast<std::size_t>(kMouseButtons); ++button) {
        if (isDown(mouseState.buttons[button])) input.buttons = static_cast<std::uint8_t>(input.buttons | 1u << button);
        if (buttonsPressed[button])
            input.buttonsPressed = static_cast<std::uint8_t>(input.buttonsPressed | 1u << button);
    }
    input.keysPressed = keysWentDown;
    input.padButtonPressed = padButtonWentDown;
    input.padPressed = padWentDown;
    input.focusLost = focusLost;
    return input;
}

// 16-bit arithmetic as the cursor fields are 16-bit.
void cInput::moveCursor()
{
    // The motion is cut to its low 16 bits before it is added, and the sum is held to the edges:
    // 790 plus 20 gives 810 and stops at 800, 3 minus 5 gives -2 and stops at 0.
    const auto x = static_cast<std::int16_t>(cursorX + static_cast<std::int16_t>(mouseState.lX & 0xFFFF));
    cursorX = x < 0 ? 0 : (x >= kCursorMaxX ? kCursorMaxX : x);
    const auto y = static_cast<std::int16_t>(cursorY + static_cast<std::int16_t>(mouseState.lY & 0xFFFF));
    cursorY = y < 0 ? 0 : (y > kCursorMaxY ? kCursorMaxY : y);
}

bool cInput::isKeyDown(unsigned code) const { return code < kKeyCodes && isDown(keys[code]); }

bool cInput::wasKeyPressed(unsigned code) const { return code < kKeyCodes && keysWentDown[code]; }

bool cInput::isButtonDown(unsigned button) const
{
    return button < kMouseButtons && isDown(mouseState.buttons[button]);
}

bool cInput::isButtonUp(unsigned button) const { return !isButtonDown(button); }

bool cInput::wasButtonPressed(unsigned button) const
{
    // isButtonDown() comes first as it also checks the range, which keeps the two array reads
    // within bounds.
    return isButtonDown(button) && (!isDown(prevMouseState.buttons[button]) || buttonsPressed[button]);
}

bool cInput::anyKeyPressed() const
{
    // Covers 0x01 to 0x39, so the arrows (0xC8 and up) and keypad Enter (0x9C) do not count.
    for (unsigned code = kFirstMainBlockKey; code <= kLastMainBlockKey; ++code) {
        if (wasKeyPressed(code)) return true;
    }
    return false;
}

bool cInput::anyButtonPressed() const
{
    for (unsigned button = 0; button < kTrackedButtons; ++button) {
        if (wasButtonPressed(button)) return true;
    }
    return false;
}

std::uint32_t cInput::getCursor() const
{
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(cursorY)) << 16) |
           static_cast<std::uint16_t>(cursorX);
}

std::uint32_t cInput::getMouseDelta() const
{
    // The mask keeps the sign bits of a negative lX out of the upper half: lX -1 with lY 2 gives
    // 0x0002FFFF.
    return (static_cast<std::uint32_t>(mouseState.lY) << 16) | (static_cast<std::uint32_t>(mouseState.lX) & 0xFFFF);
}

bool cInput::anyPadButtonPressed() const { return padButtonWentDown; }

bool cInput::isActionDown(eAction action, eSeat seat) const { return actions.isHeld(seat, action); }

bool cInput::wasActionPressed(eAction action, eSeat seat) const
{
    return actions.isHeld(seat, action) && (!prevActions.isHeld(seat, action) || actions.isTapped(seat, action));
}

// Previous first, so that a stick pushed up and sideways at once still moves one way.
int cInput::menuStep() const
{
    if (wasActionPressed(eAction::menuPrevious)) return -1;
    return wasActionPressed(eAction::menuNext) ? 1 : 0;
}

bool cInput::newlyPressed(cBinding& pressed) const
{
    // The lowest code wins when several keys go down together, keys win over mouse buttons and
    // those over pads. The argument is left alone when the result is false.
    for (unsigned code = 1; code < static_cast<unsigned>(kKeyCodes); ++code) {
        if (wasKeyPressed(code)) {
            pressed = {eBindingKind::key, static_cast<std::uint8_t>(code), 0};
            return true;
        }
    }
    for (unsigned button = 0; button < kTrackedButtons; ++button) {
        if (wasButtonPressed(button)) {
            pressed = {eBindingKind::mouseButton, static_cast<std::uint8_t>(button), 0};
            return true;
        }
    }
    if (padWentDown.kind == eBindingKind::none) return false;
    pressed = padWentDown;
    return true;
}
