// Asset name checks shared by the level file and the texture, font and sound tables.
#include "platform/asset_path.h"

#include <algorithm>
#include <cctype>

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

unsigned char byteAt(const std::string& text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// Length of the valid UTF-8 sequence of a printable character at `at`; 0 when the bytes there are not one (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a code point past U+10FFFF) or encode a C1 control.
std::size_t printableSequenceLength(const std::string& text, std::size_t at)
{
    const unsigned char lead = byteAt(text, at);
    if (lead < 0x80) return isControlCharacter(static_cast<char>(lead)) ? 0 : 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0; // U+0080 to U+009F are control characters
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size() || byteAt(text, at + 1) < low || byteAt(text, at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byteAt(text, at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

} // namespace

bool isControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string printableName(const std::string& name)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string printable;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = printableSequenceLength(name, at);
        if (length > 0) {
            printable.append(name, at, length);
            at += length;
            continue;
        }
        const unsigned char byte = byteAt(name, at++);
        printable += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
    }
    return printable;
}

bool isBareAssetName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return isSeparator(c) || isControlCharacter(c); }))
        return false;
    // "C:name" is a file of another drive's current folder wherever drive letters exist.
    return !(name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':');
}

void lowerCaseAscii(std::string& text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}
