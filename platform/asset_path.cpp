// Asset name checks shared by the texture, font and sound tables and the level file.
#include "platform/asset_path.h"

#include <algorithm>

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

} // namespace

bool isControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string printableName(const std::string& name)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string printable;
    for (char c : name) {
        if (!isControlCharacter(c)) {
            printable += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        printable += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
    }
    return printable;
}

bool isSafeAssetName(const std::string& name)
{
    if (name.empty() || isSeparator(name.front())) return false;
    if (std::any_of(name.begin(), name.end(), isControlCharacter)) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isSeparator(name[end])) ++end;
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

void lowerCaseAscii(std::string& text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}
