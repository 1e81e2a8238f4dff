// Write to "<path>.new", then rename it over the old file.
#include "app/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

// Writes the text to a sibling ".new" file, checks that it went through, then renames it over
// path. Both failure returns delete the sibling, and path itself is not touched before the rename.
bool writeFileAtomically(const std::string& path, const std::string& text, const char* what)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing pushes buffered bytes out while the stream state can still be tested; a write
        // error first met in the destructor would go unnoticed and half a file could be renamed
        // into place.
        file.flush();
        if (!file) {
            std::fprintf(stderr, "%s %s could not be written\n", what, temporary.c_str());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "%s %s could not be replaced: %s\n", what, path.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
