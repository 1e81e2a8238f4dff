// Key names: every key the system keyboard reports.
#include "platform/key_names.h"

#include <cstdio>

#include "platform/input_source.h"

namespace {

// Translates between key names and key codes through one table, in both directions. A code that
// has no name is written as 0x and two hexadecimal digits, which keyCodeByName() reads back, so a
// code from 0 to 255 survives the round trip.
struct cKeyName {
    const char* name;
    int code;
};

// clang-format off
constexpr cKeyName kKeyNames[] = {
    {"ESCAPE", 0x01}, {"1", 0x02}, {"2", 0x03}, {"3", 0x04}, {"4", 0x05}, {"5", 0x06}, {"6", 0x07},
    {"7", 0x08}, {"8", 0x09}, {"9", 0x0A}, {"0", 0x0B}, {"MINUS", 0x0C}, {"EQUALS", 0x0D},
    {"BACKSPACE", 0x0E}, {"TAB", 0x0F}, {"Q", 0x10}, {"W", 0x11}, {"E", 0x12}, {"R", 0x13}, {"T", 0x14},
    {"Y", 0x15}, {"U", 0x16}, {"I", 0x17}, {"O", 0x18}, {"P", 0x19}, {"LBRACKET", 0x1A}, {"RBRACKET", 0x1B},
    {"RETURN", 0x1C}, {"LCTRL", 0x1D}, {"A", 0x1E}, {"S", 0x1F}, {"D", 0x20}, {"F", 0x21}, {"G", 0x22},
    {"H", 0x23}, {"J", 0x24}, {"K", 0x25}, {"L", 0x26}, {"SEMICOLON", 0x27}, {"APOSTROPHE", 0x28},
    {"GRAVE", 0x29}, {"LSHIFT", 0x2A}, {"BACKSLASH", 0x2B}, {"Z", 0x2C}, {"X", 0x2D}, {"C", 0x2E},
    {"V", 0x2F}, {"B", 0x30}, {"N", 0x31}, {"M", 0x32}, {"COMMA", 0x33}, {"PERIOD", 0x34}, {"SLASH", 0x35},
    {"RSHIFT", 0x36}, {"KP_MULTIPLY", 0x37}, {"LALT", 0x38}, {"SPACE", 0x39}, {"KP_ENTER", 0x9C},
    {"RCTRL", 0x9D}, {"RALT", 0xB8}, {"UP", 0xC8}, {"LEFT", 0xCB}, {"RIGHT", 0xCD}, {"DOWN", 0xD0},
};
// clang-format on

bool parseHex(const std::string& text, int& value)
{
    // One or two digits after a lower-case 0x, so the value cannot exceed 255.
    if (text.size() < 3 || text.size() > 4 || text.rfind("0x", 0) != 0) return false;
    value = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'
                              ? c - '0'
                              : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1));
        if (digit < 0) return false;
        // For 0x1C this gives 1, then 1 * 16 + 12 = 28.
        value = value * 16 + digit;
    }
    return true;
}

} // namespace

int keyCodeByName(const std::string& name)
{
    // Names come first and must match in case: 1 is the digit key with code 0x02, while code 1 is
    // written 0x01.
    for (const cKeyName& key : kKeyNames)
        if (name == key.name) return key.code;
    int code = -1;
    if (parseHex(name, code) && code < kKeyCodes) return code;
    return -1;
}

std::string keyName(int code)
{
    for (const cKeyName& key : kKeyNames)
        if (key.code == code) return key.name;
    char text[8];
    // The mask limits the result to two digits, which fits the buffer: 0x3B stays 0x3B, and -1
    // gives 0xFF.
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(code) & 0xFFu);
    return text;
}
