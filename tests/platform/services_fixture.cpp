// Scratch working directory with fixture pictures, around the headless game.
#include "tests/platform/services_fixture.h"

#include <unistd.h>

#include "platform/graphics.h"
#include "platform/render_device.h"

namespace {

// Both paths are relative and get joined to the directory the tests were started in, so that must
// be the one holding tests/ and assets/.
const char* const kFixturePictures = "tests/fixtures/textures";
const char* const kGameFonts = "assets/fonts";

} // namespace

void ServicesTest::SetUp()
{
    home = std::filesystem::current_path();
    // The process id keeps test programs running at the same time out of each other's directory.
    scratch = std::filesystem::temp_directory_path() / ("glimmerdash-services-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "assets" / "textures");
    for (const auto& file : std::filesystem::directory_iterator(home / kFixturePictures)) {
        if (file.path().extension() == ".png") {
            std::filesystem::copy_file(file.path(), scratch / "assets" / "textures" / file.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    if (std::filesystem::exists(home / kGameFonts)) {
        // A link instead of a copy. remove_all() in TearDown deletes the link itself and does not
        // follow it into the real fonts.
        std::filesystem::create_directory_symlink(home / kGameFonts, scratch / kGameFonts);
    }
    // The directory changes before the game starts, so that relative asset paths lead into the
    // scratch tree from the outset.
    std::filesystem::current_path(scratch);
    HeadlessGame::SetUp();
    drawForReal();
}

void ServicesTest::TearDown()
{
    // SetUp in reverse: the game stops while its files still exist, and the process leaves the
    // scratch directory before it is deleted.
    HeadlessGame::TearDown();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(scratch);
}

void ServicesTest::clearToWhite() { gGraphics->beginFrame(true, colorWhite); }

void ServicesTest::readBack() { readPicture(picture, pictureWidth, pictureHeight); }

tColor ServicesTest::at(int x, int y) const
{
    // Before the first readBack() the size is 0 x 0, so every point counts as outside and gives 0.
    if (x < 0 || y < 0 || x >= pictureWidth || y >= pictureHeight) return 0;
    return picture[static_cast<std::size_t>(y * pictureWidth + x)];
}

bool ServicesTest::inkBounds(const destRect& area, destRect& bounds)
{
    readBack();
    bool found = false;
    // Starts inside out, so the first inked pixel sets all four sides; with no ink it stays that
    // way. Right and bottom are exclusive: a single pixel at (5, 7) gives {5, 7, 6, 8}.
    bounds = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (at(x, y) == colorWhite) continue;
            found = true;
            bounds.left = std::min(bounds.left, x);
            bounds.top = std::min(bounds.top, y);
            bounds.right = std::max(bounds.right, x + 1);
            bounds.bottom = std::max(bounds.bottom, y + 1);
        }
    }
    return found;
}
