// Test pictures: ARGB pixels written as PNG files into the texture folder for the length of a test, then removed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Uncompressed 8-bit RGBA PNG; false when the file cannot be written.
bool writePng(const std::string& path, unsigned width, unsigned height, const std::vector<std::uint32_t>& argb);

class cPictureFixture {
public:
    // The file is named after stem and this process, so parallel test processes never share one.
    cPictureFixture(const std::string& stem, unsigned width, unsigned height, const std::vector<std::uint32_t>& argb);
    ~cPictureFixture();
    cPictureFixture(const cPictureFixture&) = delete;
    cPictureFixture& operator=(const cPictureFixture&) = delete;

    // Relative to the texture folder, as the texture manager is given it.
    const std::string& name() const { return fileName; }

private:
    std::string fileName;
    std::string path;
};
