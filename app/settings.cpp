// Settings file: parse, format, load, durable atomic save, and where it lives.
#include "app/settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

// Keeps the settings as "key=value" lines and moves them between text, cSettings and disk. Loading
// begins with the defaults and hands each line to a parser for its key; a parser that refuses a
// value leaves its target alone, so one bad line costs only that setting. Formatting writes the
// same keys and words the parsers accept, so the two sides have to change together. Saving goes
// through a temporary file that is synced before it is renamed over the old one.
std::string gSettingsPath;

namespace {

constexpr int kVolumeSteps = 10; // the options screen moves a volume in tenths

std::string trimmed(const std::string& text)
{
    // Finding nothing covers both an empty and an all-blank string. Carriage returns count as
    // blanks, so files with CRLF line ends read the same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    // For " on\r" first is 1 and last is 2, so two characters are kept: "on".
    return text.substr(first, last - first + 1);
}

// A volume snapped to the slider's tenths, so that later steps land on 0 and 1 exactly.
bool parseVolume(const std::string& text, float& volume)
{
    std::istringstream in(text);
    double value = 0.0;
    // After the number only blanks may follow, so "0.5x" is refused instead of being read as 0.5.
    // The finite test keeps a NaN away from the clamp and the rounding.
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) return false;
    // 0.26 becomes 2.6 steps, rounds to 3 and is stored as 0.3; a value of 7 is first clamped to
    // 1.
    const double steps = std::round(std::clamp(value, 0.0, 1.0) * kVolumeSteps);
    volume = static_cast<float>(steps / kVolumeSteps);
    return true;
}

bool parseWindowMode(const std::string& text, bool& fullscreen)
{
    // Any other word is refused before the target is written.
    if (text != "fullscreen" && text != "window") return false;
    fullscreen = text == "fullscreen";
    return true;
}

bool parseRenderer(const std::string& text, eRenderer& renderer)
{
    const std::optional<eRenderer> named = rendererNamed(text);
    if (named) renderer = *named;
    return named.has_value();
}

bool parseSwitch(const std::string& text, bool& on)
{
    if (text != "on" && text != "off") return false;
    on = text == "on";
    return true;
}

bool parseGameSpeed(const std::string& text, int& percent)
{
    // Tries each speed on offer from 100 downwards and compares it as text, so a number between
    // two steps, or one written as "0100", is refused rather than rounded.
    for (int speed = 100; speed >= kSlowestGameSpeedPercent; speed -= kGameSpeedStepPercent) {
        if (text == std::to_string(speed)) {
            percent = speed;
            return true;
        }
    }
    return false;
}

// "control.SEAT.ACTION=KEY KEY | PAD PAD": all of it or nothing, so a damaged line keeps the default whole.
bool parseBindings(const std::string& text, cActionBindings& bindings)
{
    // Collects into a separate object that replaces the caller's only at the very end; a word
    // refused halfway therefore changes nothing.
    cActionBindings read;
    std::istringstream words(text);
    std::string word;
    bool padSide = false;
    size_t used = 0;
    while (words >> word) {
        // The first bar switches to the pad slots and starts counting from zero again; a second
        // bar is treated as an ordinary word and goes to parseBinding.
        if (word == "|" && !padSide) {
            padSide = true;
            used = 0;
            continue;
        }
        const std::span<cBinding> slots = padSide ? std::span<cBinding>(read.pad) : std::span<cBinding>(read.keys);
        // More words than slots is an error, not something to cut off. The size test comes first,
        // so slots[used] is never reached out of range.
        if (used == slots.size() || (used < slots.size() && !parseBinding(word, slots[used]))) return false;
        // A pad binding left of the bar or a key right of it refuses the line; an empty binding is
        // allowed on either side.
        if (slots[used].isPad() != padSide && slots[used].kind != eBindingKind::none) return false;
        ++used;
    }
    // The bar is required even when one side is empty, so an empty value is refused while "|"
    // alone is accepted.
    if (!padSide) return false;
    bindings = read;
    return true;
}

bool parseControl(const std::string& name, const std::string& value, cControlTable& table)
{
    // Builds each possible name and compares it, using the same pattern as formatSettings, so
    // written names are found again without a second table.
    for (int s = 0; s < kSeats; ++s) {
        for (int a = 0; a < kActions; ++a) {
            const auto seat = static_cast<eSeat>(s);
            const auto action = static_cast<eAction>(a);
            if (name == std::string(seatName(seat)) + "." + actionName(action))
                return parseBindings(value, table.of(seat, action));
        }
    }
    return false;
}

bool parseSetting(const std::string& key, const std::string& value, cSettings& settings)
{
    if (key == "music_volume") return parseVolume(value, settings.musicVolume);
    if (key == "effects_volume") return parseVolume(value, settings.effectsVolume);
    if (key == "window_mode") return parseWindowMode(value, settings.fullscreen);
    if (key == "renderer") return parseRenderer(value, settings.renderer);
    if (key == "game_speed") return parseGameSpeed(value, settings.aids.gameSpeedPercent);
    if (key == "longer_time") return parseSwitch(value, settings.aids.longerTime);
    if (key == "sturdy_crayon") return parseSwitch(value, settings.aids.sturdyCrayon);
    if (key == "calm_effects") return parseSwitch(value, settings.aids.calmEffects);
    if (key == "colour_cues") return parseSwitch(value, settings.aids.colourCues);
    if (key == "ghost") return parseSwitch(value, settings.ghost);
    // Searching backwards from position 0 tests the prefix only; the 8 is the length of
    // "control.".
    if (key.rfind("control.", 0) == 0) return parseControl(key.substr(8), value, settings.controls);
    return true; // a key from another version
}

// Writes the whole text and waits until it is on the disk, so that the rename that follows never puts an
// empty or partial file in the old one's place. The errno of the first failure, or 0; a failed file is
// removed again.
int writeDurably(const std::string& path, const std::string& text)
{
    // Truncating means that a leftover temporary file from an interrupted save is simply
    // overwritten.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    int failure = 0;
    for (size_t written = 0; written < text.size() && failure == 0;) {
        // A write may take only part of the data, so the loop goes on from the first byte not yet
        // taken. An interrupted call changes neither written nor failure and is tried again.
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count >= 0)
            written += static_cast<size_t>(count);
        else if (errno != EINTR)
            failure = errno;
    }
    // Syncing makes sense only for a complete text, so it is skipped after a failed write.
    if (failure == 0 && ::fsync(file) != 0) failure = errno;
    // The file is closed on every path so the descriptor does not leak; an error here is kept only
    // when there was none before, because the first one explains the failure.
    if (::close(file) != 0 && failure == 0) failure = errno;
    if (failure != 0) ::unlink(path.c_str());
    return failure;
}

std::string bindingsText(const cActionBindings& bindings)
{
    std::string text;
    // Empty slots are left out. Two keys and one pad button give "K1 K2 | P1", and an action with
    // nothing bound gives just "|", which parseBindings accepts.
    for (const cBinding& binding : bindings.keys)
        if (binding.kind != eBindingKind::none) text += bindingName(binding) + " ";
    text += "|";
    for (const cBinding& binding : bindings.pad)
        if (binding.kind != eBindingKind::none) text += " " + bindingName(binding);
    return text;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

} // namespace

cSettings parseSettings(std::istream& text, std::string& note)
{
    cSettings settings;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        // Splits at the first equals sign, so later ones belong to the value. Blanks around the
        // key and the value are dropped, and when a key occurs twice the later valid line wins.
        const bool understood = equals != std::string::npos && parseSetting(trimmed(line.substr(0, equals)),
                                                                            trimmed(line.substr(equals + 1)), settings);
        // Only the first bad line is noted, and reading goes on after it. Blank and comment lines
        // are counted too, so the number matches what an editor shows.
        if (!understood && note.empty())
            note = "line " + std::to_string(number) + " not understood, its setting keeps its default";
    }
    return settings;
}

std::string formatSettings(const cSettings& settings)
{
    // The fixed keys go into this buffer; snprintf would cut the text short rather than run past
    // the end, so added settings must still fit. The control lines are appended to a string
    // because their number grows with seats and actions.
    char text[400];
    std::snprintf(text, sizeof text,
                  "# Glimmerdash settings\nmusic_volume=%.1f\neffects_volume=%.1f\nwindow_mode=%s\n"
                  "renderer=%s\ngame_speed=%d\nlonger_time=%s\nsturdy_crayon=%s\ncalm_effects=%s\ncolour_cues=%s\n"
                  "ghost=%s\n",
                  settings.musicVolume, settings.effectsVolume, settings.fullscreen ? "fullscreen" : "window",
                  rendererName(settings.renderer), settings.aids.gameSpeedPercent, onOff(settings.aids.longerTime),
                  onOff(settings.aids.sturdyCrayon), onOff(settings.aids.calmEffects), onOff(settings.aids.colourCues),
                  onOff(settings.ghost));
    std::string all = text;
    for (int s = 0; s < kSeats; ++s) {
        for (int a = 0; a < kActions; ++a) {
            const auto seat = static_cast<eSeat>(s);
            const auto action = static_cast<eAction>(a);
            all += std::string("control.") + seatName(seat) + "." + actionName(action) + "=" +
                   bindingsText(settings.controls.of(seat, action)) + "\n";
        }
    }
    return all;
}

cSettings loadSettings(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened, as on a first run, gives the defaults without a message.
    if (!file) return {};
    std::string note;
    const cSettings settings = parseSettings(file, note);
    if (!note.empty()) std::fprintf(stderr, "Settings %s: %s\n", path.c_str(), note.c_str());
    return settings;
}

bool saveSettings(const std::string& path, const cSettings& settings)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // An existing folder is no error. A bare file name has no folder part, so nothing is created
    // and error stays clear.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "Settings folder %s could not be created: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    // Being in the same folder keeps both names on one file system, which the rename needs to
    // replace the old file in one step.
    const std::string temporary = path + ".new";
    if (const int failure = writeDurably(temporary, formatSettings(settings)); failure != 0) {
        std::fprintf(stderr, "Settings %s could not be written: %s\n", temporary.c_str(), std::strerror(failure));
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Printed before the clean-up, because remove reuses error and would overwrite the reason.
        std::fprintf(stderr, "Settings %s could not be replaced: %s\n", path.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// XDG_DATA_HOME wins over HOME, and an empty variable counts as unset. With only HOME set to
// "/home/me" the result is "/home/me/.local/share/glimmerdash/settings.ini"; with neither set it
// is empty, and main then runs on defaults and saves no settings.
std::string settingsPathFor(const char* xdgDataHome, const char* home)
{
    std::string folder;
    if (xdgDataHome != nullptr && *xdgDataHome != '\0')
        folder = xdgDataHome;
    else if (home != nullptr && *home != '\0')
        folder = std::string(home) + "/.local/share";
    else
        return {};
    // Both branches that get here leave folder non-empty, which back() requires. "/data" and
    // "/data/" give the same path.
    if (folder.back() != '/') folder += '/';
    return folder + "glimmerdash/settings.ini";
}
