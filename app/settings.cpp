// Settings file: parse, format, load and atomic save.
#include "app/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

std::string gSettingsPath;

namespace {

constexpr int kVolumeSteps = 10; // the options screen moves a volume in tenths

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A volume snapped to the slider's tenths, so that later steps land on 0 and 1 exactly.
bool parseVolume(const std::string& text, float& volume)
{
    std::istringstream in(text);
    double value = 0.0;
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) return false;
    const double steps = std::round(std::clamp(value, 0.0, 1.0) * kVolumeSteps);
    volume = static_cast<float>(steps / kVolumeSteps);
    return true;
}

bool parseWindowMode(const std::string& text, bool& fullscreen)
{
    if (text != "fullscreen" && text != "window") return false;
    fullscreen = text == "fullscreen";
    return true;
}

bool parseSetting(const std::string& key, const std::string& value, cSettings& settings)
{
    if (key == "music_volume") return parseVolume(value, settings.musicVolume);
    if (key == "effects_volume") return parseVolume(value, settings.effectsVolume);
    if (key == "window_mode") return parseWindowMode(value, settings.fullscreen);
    return true; // a key from another version
}

} // namespace

cSettings parseSettings(std::istream& text, std::string& note)
{
    cSettings settings;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        const bool understood = equals != std::string::npos && parseSetting(trimmed(line.substr(0, equals)),
                                                                            trimmed(line.substr(equals + 1)), settings);
        if (!understood && note.empty())
            note = "line " + std::to_string(number) + " not understood, its setting keeps its default";
    }
    return settings;
}

std::string formatSettings(const cSettings& settings)
{
    char text[160];
    std::snprintf(text, sizeof text, "# Glimmerdash settings\nmusic_volume=%.1f\neffects_volume=%.1f\nwindow_mode=%s\n",
                  settings.musicVolume, settings.effectsVolume, settings.fullscreen ? "fullscreen" : "window");
    return text;
}

cSettings loadSettings(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::string note;
    const cSettings settings = parseSettings(file, note);
    if (!note.empty()) std::fprintf(stderr, "Settings %s: %s\n", path.c_str(), note.c_str());
    return settings;
}

bool saveSettings(const std::string& path, const cSettings& settings)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << formatSettings(settings);
        file.flush();
        if (!file) {
            std::fprintf(stderr, "Settings %s could not be written\n", temporary.c_str());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "Settings %s could not be replaced: %s\n", path.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
