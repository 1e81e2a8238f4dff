// Input script parsing and playback, frame by frame.
#include "platform/input_script.h"

#include <algorithm>
#include <sstream>

#include "platform/key_names.h"
#include "platform/screen_size.h"

namespace {

// Reads a text script into lists of frame ranges and plays them back as one snapshot per call of
// read(). parse() checks each line and stores it through the public hold, tap and move methods,
// which can also be called directly. read() steps the frame counter and builds the snapshot afresh
// from the ranges that cover the frame, so nothing held has to be released. Playback itself
// changes only the frame number and the tracked cursor, which turns absolute mouse targets into
// relative motion.
bool parseNumber(const std::string& text, int& value)
{
    try {
        size_t used = 0;
        // Base 0 takes the base from the prefix: 0x1C is 28, and 010 is octal 8. Text that is no
        // number or overflows int throws, which leaves value as it was; parsePadLine() relies on
        // that for its default pad.
        value = std::stoi(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool parseFrames(const std::string& text, int& first, int& last)
{
    // 10-20 gives 10 and 20, a lone 7 gives 7 and 7. In -5 the part before the dash is empty, so
    // it fails, as do 0 and 20-10.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseNumber(text, first)) return false;
        last = first;
    } else if (!parseNumber(text.substr(0, dash), first) || !parseNumber(text.substr(dash + 1), last)) {
        return false;
    }
    return first >= 1 && last >= first;
}

std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

} // namespace

bool cInputScript::parse(std::istream& text, std::string& error)
{
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::string reason;
        // Commands are stored as they are read, so those before a bad line stay in the script when
        // parse() returns false.
        if (!parseLine(withoutComment(line), reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool cInputScript::parseLine(const std::string& line, std::string& error)
{
    std::istringstream words(line);
    std::string frames, command;
    if (!(words >> frames)) return true; // blank or comment only
    int first = 0, last = 0;
    if (!parseFrames(frames, first, last) || !(words >> command)) {
        error = "expected frames and a command";
        return false;
    }
    if (command == "down" || command == "tap") {
        std::string key;
        int count = 0;
        for (; words >> key; ++count) {
            const int code = keyCodeByName(key);
            if (code < 0) {
                error = "unknown key " + key;
                return false;
            }
            if (command == "down")
                holdKey(first, last, code);
            else
                tapKey(first, last, code);
        }
        if (count == 0) error = command + " needs a key";
        return count > 0;
    }
    if (command == "unfocused") {
        loseFocus(first, last);
        return true;
    }
    if (command == "button") {
        std::string word;
        int button = 0;
        if (!(words >> word) || !parseNumber(word, button) || button < 0 || button >= kMouseButtons) {
            error = "button needs a number from 0 to 7";
            return false;
        }
        holdButton(first, last, button);
        return true;
    }
    if (command == "mouse") {
        std::string xWord, yWord;
        int x = 0, y = 0;
        // A move is one jump, so a range of frames is refused. Targets off the screen pass here
        // and are clamped in applyMoves().
        if (first != last || !(words >> xWord >> yWord) || !parseNumber(xWord, x) || !parseNumber(yWord, y)) {
            error = "mouse needs one frame and two numbers";
            return false;
        }
        moveMouse(first, x, y);
        return true;
    }
    if (command == "pad" || command == "axis") return parsePadLine(command, words, first, last, error);
    error = "unknown command " + command;
    return false;
}

// The optional pad number, then a button, or an axis and its value.
bool cInputScript::parsePadLine(const std::string& command, std::istringstream& words, int first, int last,
                                std::string& error)
{
    std::string word;
    int pad = 1;
    // The first word is either a number or already the name. 2 START sets pad to 2 and reads on to
    // START; START alone fails parseNumber(), so pad stays 1. Scripts count pads from 1, and pad -
    // 1 below makes that an index.
    if (!(words >> word) || (parseNumber(word, pad) && !(words >> word)) || pad < 1 || pad > kPads) {
        error = command + " needs a pad from 1 to " + std::to_string(kPads) + " and a name";
        return false;
    }
    if (command == "pad") {
        const int button = padButtonByName(word.c_str());
        if (button < 0) {
            error = "unknown pad button " + word;
            return false;
        }
        holdPadButton(first, last, pad - 1, static_cast<ePadButton>(button));
        return true;
    }
    const int axis = padAxisByName(word.c_str());
    std::string valueWord;
    int value = 0;
    if (axis < 0 || !(words >> valueWord) || !parseNumber(valueWord, value) || value < -32768 || value > 32767) {
        error = "axis needs an axis name and a value from -32768 to 32767";
        return false;
    }
    holdPadAxis(first, last, pad - 1, static_cast<ePadAxis>(axis), value);
    return true;
}

void cInputScript::holdKey(int firstFrame, int lastFrame, int code)
{
    keyHolds.push_back({{firstFrame, lastFrame}, code});
}

void cInputScript::tapKey(int firstFrame, int lastFrame, int code)
{
    // A tap over frames 5 to 7 is a new press in each of the three, where holdKey() over the same
    // frames gives one, in frame 5.
    keyTaps.push_back({{firstFrame, lastFrame}, code});
}

void cInputScript::loseFocus(int firstFrame, int lastFrame) { unfocused.push_back({firstFrame, lastFrame}); }

void cInputScript::holdButton(int firstFrame, int lastFrame, int button)
{
    buttonHolds.push_back({{firstFrame, lastFrame}, button});
}

void cInputScript::moveMouse(int moveFrame, int x, int y) { moves.push_back({moveFrame, x, y}); }

void cInputScript::holdPadButton(int firstFrame, int lastFrame, int pad, ePadButton button)
{
    padButtonHolds.push_back({firstFrame, lastFrame, pad, static_cast<int>(button), 0});
    padsNamed[static_cast<size_t>(pad)] = true;
}

void cInputScript::holdPadAxis(int firstFrame, int lastFrame, int pad, ePadAxis axis, int value)
{
    padAxisHolds.push_back({firstFrame, lastFrame, pad, static_cast<int>(axis), value});
    padsNamed[static_cast<size_t>(pad)] = true;
}

void cInputScript::applyPads(cInputSnapshot& snapshot) const
{
    for (size_t pad = 0; pad < padsNamed.size(); ++pad) snapshot.pads[pad].connected = padsNamed[pad];
    for (const cPadHold& hold : padButtonHolds)
        if (frame >= hold.firstFrame && frame <= hold.lastFrame)
            snapshot.pads[static_cast<size_t>(hold.pad)].press(static_cast<ePadButton>(hold.control));
    // Holds are applied in the order added, so where two cover the same axis and frame the later
    // one wins. The cast loses nothing for values that parsePadLine() let through.
    for (const cPadHold& hold : padAxisHolds)
        if (frame >= hold.firstFrame && frame <= hold.lastFrame)
            snapshot.pads[static_cast<size_t>(hold.pad)].axes[static_cast<size_t>(hold.control)] =
                static_cast<std::int16_t>(hold.value);
}

bool cInputScript::cSpan::covers(int at) const { return at >= firstFrame && at <= lastFrame; }

// Without focus a window hears nothing: holds, taps and moves of those frames are lost.
void cInputScript::read(cInputSnapshot& snapshot)
{
    ++frame;
    snapshot = cInputSnapshot{};
    for (const cSpan& span : unfocused) {
        if (span.covers(frame)) {
            snapshot.focusLost = true;
            // Returning before applyMoves() leaves the tracked cursor where it was, in step with
            // cInput's cursor, which gets no motion from this snapshot.
            return;
        }
    }
    for (const cHold& hold : keyHolds)
        if (hold.covers(frame)) snapshot.keys[static_cast<size_t>(hold.code)] = kKeyDown;
    for (const cHold& tap : keyTaps)
        if (tap.covers(frame)) snapshot.keysPressed[static_cast<size_t>(tap.code)] = true;
    for (const cHold& hold : buttonHolds)
        if (hold.covers(frame)) snapshot.buttons[static_cast<size_t>(hold.code)] = kKeyDown;
    applyMoves(snapshot);
    applyPads(snapshot);
}

void cInputScript::applyMoves(cInputSnapshot& snapshot)
{
    for (const cMove& move : moves) {
        if (move.frame != frame) continue;
        // Clamped to the same bounds as cInput::moveCursor(), or the tracked cursor would drift
        // from the real one: after a target of 900 both stand at 800.
        const int x = std::clamp(move.x, 0, kScreenWidth);
        const int y = std::clamp(move.y, 0, kScreenHeight);
        // From (0, 0), targets (100, 50) and then (130, 40) give motions of (100, 50) and (30,
        // -10). Moves in the same frame add up and end at the last target.
        snapshot.mouseDx += x - cursorX;
        snapshot.mouseDy += y - cursorY;
        cursorX = x;
        cursorY = y;
    }
}
