// Records: beating a best, and the records file.
#include "game/records.h"

#include "platform/clock.h"
#include "platform/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// Keeps the best times and scores in memory and turns them into text and back. A finished run goes
// through recordStage or recordGame, which change only the table they are given; choosing the
// plain or assisted table and calling saveRecords is left to the caller. loadRecords and
// saveRecords wrap parseRecords and formatRecords with the file access. The parser and the
// formatter share the header, the prefix and the segment keys, so a change to the key layout has
// to be made on both sides.
std::string gRecordsPath;
cRecords gRecords;

namespace {

const char kHeader[] = "# Glimmerdash records";
const char kAssistedPrefix[] = "assisted.";
// clang-format off
constexpr const char* kSegmentKeys[kSegmentCount] = {"practice", "world1", "world2", "world3"};
// clang-format on

bool beatsTime(const std::optional<cRunTime>& best, const cRunTime& time) { return !best || isFaster(time, *best); }

// Time and score are judged separately, so one run may beat either, both or neither. An empty best
// is beaten by whatever comes, even a score of 0, while an equal score beats nothing.
cNewBests record(cBest& best, const cRunTime& time, int score)
{
    cNewBests beaten;
    beaten.time = beatsTime(best.time, time);
    if (beaten.time) best.time = time;
    beaten.score = !best.score || score > *best.score;
    if (beaten.score) best.score = score;
    return beaten;
}

// Carriage returns are stripped too, because the file is opened in binary mode and may have CRLF
// line ends.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "<frames> <ticks>" at the file's counter frequency, turned into this machine's.
bool parseTime(const std::string& text, std::int64_t fileFrequency, std::optional<cRunTime>& time)
{
    std::istringstream in(text);
    cRunTime value;
    // The whole value must be used up: "120 500" passes, "120 500 x" does not. The target is
    // assigned only after the checks, so a refused value leaves it untouched.
    if (!(in >> value.frames >> value.ticks) || !(in >> std::ws).eof() || value.frames < 0 || value.ticks < 0)
        return false;
    // Ticks depend on the counter's frequency, frames do not. With 10,000,000 in the file and
    // 1,000,000 here, 5,000,000 ticks become 500,000. The product is formed in long double because
    // it could overflow 64 bits.
    if (fileFrequency != counterFrequency())
        value.ticks = static_cast<std::int64_t>(static_cast<long double>(value.ticks) * counterFrequency() /
                                                static_cast<long double>(fileFrequency));
    time = value;
    return true;
}

bool parseScore(const std::string& text, std::optional<int>& score)
{
    std::istringstream in(text);
    int value = 0;
    if (!(in >> value) || !(in >> std::ws).eof() || value < 0) return false;
    score = value;
    return true;
}

int indexOf(const std::string& name, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

bool parseBest(const std::string& field, const std::string& value, std::int64_t frequency, cBest& best)
{
    if (field == "time") return parseTime(value, frequency, best.time);
    if (field == "score") return parseScore(value, best.score);
    return false;
}

// The key is taken by value, as the prefix is cut off it. "assisted.game.split.world1" selects the
// assisted table and leaves "game.split.world1": owner "game", field "split.world1", which splits
// again into kind "split" and segment 1.
bool parseRecord(std::string key, const std::string& value, std::int64_t frequency, cRecords& records)
{
    const bool isAssisted = key.rfind(kAssistedPrefix, 0) == 0;
    // sizeof counts the terminating zero, hence the minus one: 10 - 1 removes the 9 characters of
    // "assisted.".
    if (isAssisted) key.erase(0, sizeof kAssistedPrefix - 1);
    cRecordTable& table = records.table(isAssisted);
    const size_t dot = key.find('.');
    if (dot == std::string::npos) return false;
    const std::string owner = key.substr(0, dot), field = key.substr(dot + 1);
    if (owner == "game") {
        const size_t split = field.find('.');
        if (split == std::string::npos) return parseBest(field, value, frequency, table.game);
        const int segment = indexOf(field.substr(split + 1), kSegmentKeys, kSegmentCount);
        if (segment < 0) return false;
        const std::string kind = field.substr(0, split);
        if (kind == "split") return parseTime(value, frequency, table.bestGameSplits[static_cast<size_t>(segment)]);
        if (kind == "segment") return parseTime(value, frequency, table.bestSegments[static_cast<size_t>(segment)]);
        return false;
    }
    // The owner ends at the first dot and "game" is tested earlier, so a stage name can be read
    // back only if it has no dot and is not "game".
    for (int stage = 0; stage < kStageCount; ++stage)
        if (owner == stageName(stage))
            return parseBest(field, value, frequency, table.stages[static_cast<size_t>(stage)]);
    return false;
}

void formatTime(std::ostringstream& out, const std::string& key, const std::optional<cRunTime>& time)
{
    if (time) out << key << '=' << time->frames << ' ' << time->ticks << '\n';
}

// A best that is not set writes no line, and reading the file back leaves it empty again.
void formatBest(std::ostringstream& out, const std::string& prefix, const cBest& best)
{
    formatTime(out, prefix + ".time", best.time);
    if (best.score) out << prefix << ".score=" << *best.score << '\n';
}

void formatTable(std::ostringstream& out, const std::string& prefix, const cRecordTable& table)
{
    for (int stage = 0; stage < kStageCount; ++stage)
        formatBest(out, prefix + stageName(stage), table.stages[static_cast<size_t>(stage)]);
    formatBest(out, prefix + "game", table.game);
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const auto index = static_cast<size_t>(segment);
        formatTime(out, prefix + "game.split." + kSegmentKeys[index], table.bestGameSplits[index]);
        formatTime(out, prefix + "game.segment." + kSegmentKeys[index], table.bestSegments[index]);
    }
}

} // namespace

cNewBests recordStage(cRecordTable& table, const cStageResult& result)
{
    // The stage is used as an index unchecked, so it must lie within 0 and kStageCount - 1.
    return record(table.stages[static_cast<size_t>(result.stage)], result.time, result.score);
}

cNewBests recordGame(cRecordTable& table, const cGameResult& result)
{
    const cNewBests beaten = record(table.game, result.time, result.score);
    // Replaced as a set, so that the stored splits come from one game, whereas bestSegments may
    // mix segments of several games.
    if (beaten.time) table.bestGameSplits = result.splits;
    cRunTime previous;
    for (size_t segment = 0; segment < result.splits.size(); ++segment) {
        if (!result.splits[segment]) continue;
        const cRunTime split = *result.splits[segment];
        // Splits count from the start of the game, so a segment is the difference from the split
        // before: splits at 1000, 2500 and 4500 frames give segments of 1000, 1500 and 2000.
        const cRunTime length{split.frames - previous.frames, split.ticks - previous.ticks};
        if (beatsTime(table.bestSegments[segment], length)) table.bestSegments[segment] = length;
        previous = split;
    }
    return beaten;
}

cRecords parseRecords(std::istream& text, std::string& note)
{
    cRecords records;
    std::string line;
    if (!std::getline(text, line) || trimmed(line) != kHeader) {
        note = "not a records file, the records start empty";
        return records;
    }
    // This machine's frequency holds until a frequency line is read. Such a line affects only the
    // times below it, which is why formatRecords writes it directly after the header.
    std::int64_t frequency = counterFrequency();
    for (int number = 2; std::getline(text, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        bool understood = false;
        if (equals != std::string::npos) {
            const std::string key = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
            if (key == "frequency") {
                std::istringstream in(value);
                std::int64_t read = 0;
                understood = (in >> read) && (in >> std::ws).eof() && read > 0;
                if (understood) frequency = read;
            } else {
                understood = parseRecord(key, value, frequency, records);
            }
        }
        // Only the first problem is noted; reading goes on, so one bad line does not cost the
        // others.
        if (!understood && note.empty())
            note = "line " + std::to_string(number) + " not understood, its record starts empty";
    }
    return records;
}

std::string formatRecords(const cRecords& records)
{
    std::ostringstream out;
    out << kHeader << "\nfrequency=" << counterFrequency() << '\n';
    formatTable(out, "", records.plain);
    formatTable(out, kAssistedPrefix, records.assisted);
    return out.str();
}

cRecords loadRecords(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::string note;
    cRecords records = parseRecords(file, note);
    if (!note.empty()) std::fprintf(stderr, "Records %s: %s\n", path.c_str(), note.c_str());
    return records;
}

bool saveRecords(const std::string& path, const cRecords& records)
{
    std::string error;
    std::error_code folderError; // a folder that cannot be made shows in the write's own error
    // Made before the write, so that a first save works without the folder. The error_code
    // overload reports a failure there instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
    if (writeWholeFile(path, formatRecords(records), error)) return true;
    std::fprintf(stderr, "Records %s could not be written: %s\n", path.c_str(), error.c_str());
    return false;
}
