// Parses the ".qmtl" text with the two reads the format is defined by: line reads into a 32-character
// buffer and whitespace-skipping token reads (a decimal number or one non-blank character).
#include "level/level_file.h"

#include <cctype>
#include <climits>

#include "level/tile_map.h"
#include "platform/asset_path.h"

namespace {

// Turns the text of a level into a cLevelFile, or into an error with a line number and a reason.
// parseLevelFile runs three steps over one shared reader: header lines, then size and points, then
// tiles; the first failure ends the parse. The order is fixed by the format and by the data, since
// points are checked against columns and rows, and the tile count is their product. Line reads and
// token reads share one position, so a token read leaves the rest of its line to the next read.
constexpr int kHeaderLines = 13;
constexpr int kFirstLine = 1; // line numbers start at 1

// Keeps the read position and the line number in step: both readLine and skipWhitespace count the
// line breaks they pass.
class cLevelTextReader {
public:
    explicit cLevelTextReader(const std::string& fileText) : text(fileText) {}

    int line() const { return currentLine; }

    // Everything up to the next line break, which is consumed; refuses lines the buffer cannot hold.
    bool readLine(std::string& out, std::string& reason)
    {
        if (pos >= text.size()) {
            reason = "file ends early";
            return false;
        }
        size_t end = text.find('\n', pos);
        bool hasBreak = end != std::string::npos;
        // A last line without a line break is still accepted.
        if (!hasBreak) end = text.size();
        out.assign(text, pos, end - pos);
        if (!out.empty() && out.back() == '\r') out.pop_back(); // a text-mode read drops the CR
        pos = hasBreak ? end + 1 : end;
        // Measured after the CR is dropped: 31 characters pass and 32 fail. The line counter has
        // not moved yet, so the error names the long line itself.
        if (static_cast<int>(out.size()) >= kLevelLineBufferChars) {
            reason = "line is " + std::to_string(kLevelLineBufferChars) + " characters or longer";
            return false;
        }
        if (hasBreak) ++currentLine;
        return true;
    }

    // Line breaks count as whitespace, so the character may come from a later line.
    bool readChar(char& out)
    {
        skipWhitespace();
        if (pos >= text.size()) return false;
        out = text[pos++];
        return true;
    }

    // Reads an optional sign and digits and stops at the first other character, so in "12F" it
    // returns 12 and leaves the F for readChar. On failure the position stays before the sign,
    // with only whitespace skipped.
    bool readInt(long long& out, bool allowMinus)
    {
        skipWhitespace();
        size_t p = pos;
        bool negative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            negative = text[p] == '-';
            ++p;
        }
        if (negative && !allowMinus) return false;
        size_t digitsStart = p;
        long long value = 0;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
            value = value * 10 + (text[p] - '0');
            // Checked after each digit, so value cannot outgrow long long however many digits
            // follow, and an accepted number fits an int, which the callers' casts rely on.
            if (value > INT_MAX) return false;
            ++p;
        }
        // A lone sign, or no digit at all, is not a number.
        if (p == digitsStart) return false;
        pos = p;
        out = negative ? -value : value;
        return true;
    }

private:
    void skipWhitespace()
    {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
            if (text[pos] == '\n') ++currentLine;
            ++pos;
        }
    }

    // A reference, not a copy: the string given to the constructor must outlive the reader.
    const std::string& text;
    size_t pos = 0;
    int currentLine = kFirstLine;
};

// Returns false so that a caller can record the error and leave in one statement.
bool fail(cLevelFileError& error, const cLevelTextReader& reader, const std::string& reason)
{
    error.line = reader.line();
    error.reason = reason;
    return false;
}

bool readHeaderLines(cLevelTextReader& reader, cLevelFile& level, cLevelFileError& error)
{
    std::string ignored;
    // clang-format off
    std::string* const targets[kHeaderLines] = {
        &ignored, &ignored, &ignored, &level.tileset,      &ignored, &level.backdrops[0], &ignored,
        &level.backdrops[1], &ignored, &level.backdrops[2], &ignored, &level.music,        &ignored,
    };
    // clang-format on
    for (std::string* target : targets) {
        std::string reason;
        const int line = reader.line();
        if (!reader.readLine(*target, reason)) return fail(error, reader, reason);
        if (target != &ignored && !isBareAssetName(*target)) {
            error.line = line;
            error.reason = "file name \"" + printableName(*target) + "\" must be a bare name inside its asset folder";
            return false;
        }
    }
    return true;
}

// The outputs are written only when both numbers were read. Negative values pass here, so range
// checks are left to the callers.
bool readPair(cLevelTextReader& reader, int& a, int& b, const char* what, cLevelFileError& error)
{
    long long first = 0, second = 0;
    if (!reader.readInt(first, true) || !reader.readInt(second, true))
        return fail(error, reader, std::string("expected two whole numbers: ") + what);
    a = static_cast<int>(first);
    b = static_cast<int>(second);
    return true;
}

// A label line: its first non-blank character goes to a token read, the rest to a line read.
bool skipLabel(cLevelTextReader& reader, cLevelFileError& error)
{
    char first = 0;
    std::string rest, reason;
    // The token read also skips the line break left behind by the numbers before the label; a line
    // read alone would take that empty remainder for the label.
    if (!reader.readChar(first)) return fail(error, reader, "file ends early");
    if (!reader.readLine(rest, reason)) return fail(error, reader, reason);
    return true;
}

// A point of the level's pixel area; anything further out would overflow the entity and trigger arithmetic.
bool readPoint(cLevelTextReader& reader, const cLevelFile& level, int& x, int& y, const char* what,
               cLevelFileError& error)
{
    if (!readPair(reader, x, y, what, error)) return false;
    const int width = level.columns * kTileSizePx;
    const int height = level.rows * kTileSizePx;
    // The far edges are outside: x may be 0 to width - 1, and y 0 to height - 1.
    if (x < 0 || x >= width || y < 0 || y >= height)
        return fail(error, reader,
                    std::string(what) + " must lie inside the level's " + std::to_string(width) + " x " +
                        std::to_string(height) + " px");
    return true;
}

bool readSizeAndPoints(cLevelTextReader& reader, cLevelFile& level, cLevelFileError& error)
{
    if (!readPair(reader, level.columns, level.rows, "columns and rows", error)) return false;
    // Must come before the points and tiles, which multiply these numbers: the limit keeps the
    // tile list at 500 * 500 = 250000 records or fewer.
    if (level.columns < 1 || level.columns > kLevelMaxSideTiles || level.rows < 1 || level.rows > kLevelMaxSideTiles)
        return fail(error, reader, "columns and rows must be 1 to " + std::to_string(kLevelMaxSideTiles));
    // && runs from left to right and stops at the first failure, so this chain spells out the
    // file's order: label, player start, label, exit, label.
    return skipLabel(reader, error) &&
           readPoint(reader, level, level.playerStartX, level.playerStartY, "player start x and y", error) &&
           skipLabel(reader, error) && readPoint(reader, level, level.exitX, level.exitY, "exit x and y", error) &&
           skipLabel(reader, error);
}

// A record is a solid flag, an index, a foreground flag and a separator: "T12F," gives a solid
// tile with index 12 that is not in the foreground. A flag other than T counts as false. The
// separator can be any non-blank character, but it is required even after the last record.
bool readTile(cLevelTextReader& reader, cLevelTileRecord& tile)
{
    char solid = 0, front = 0, separator = 0;
    long long index = 0;
    if (!reader.readChar(solid) || !reader.readInt(index, false) || !reader.readChar(front) ||
        !reader.readChar(separator))
        return false;
    tile.solid = solid == 'T';
    tile.tileIndex = static_cast<int>(index);
    tile.foreground = front == 'T';
    return true;
}

bool readTiles(cLevelTextReader& reader, cLevelFile& level, cLevelFileError& error)
{
    const size_t count = static_cast<size_t>(level.columns) * static_cast<size_t>(level.rows);
    level.tiles.resize(count);
    // Records fill the list in the order cLevelFile::tileAt expects: with 20 columns, i = 40 is
    // column 0 of row 2. Text after the last record is not read.
    for (size_t i = 0; i < count; ++i) {
        if (!readTile(reader, level.tiles[i]))
            return fail(error, reader,
                        "tile record " + std::to_string(i + 1) + " of " + std::to_string(count) +
                            " is missing or malformed");
    }
    return true;
}

} // namespace

// A partly filled level is dropped on failure, so the caller gets a complete one or none. On
// success error is left as it was.
std::optional<cLevelFile> parseLevelFile(const std::string& text, cLevelFileError& error)
{
    cLevelTextReader reader(text);
    cLevelFile level;
    if (!readHeaderLines(reader, level, error) || !readSizeAndPoints(reader, level, error) ||
        !readTiles(reader, level, error))
        return std::nullopt;
    return level;
}
