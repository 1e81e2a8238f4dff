// Asset name checks shared by the texture, font and sound tables.
#include "platform/asset_path.h"

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

bool isSafeAssetName(const std::string& name) {
    if (name.empty() || isSeparator(name.front())) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isSeparator(name[end])) ++end;
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

void lowerCaseAscii(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}
