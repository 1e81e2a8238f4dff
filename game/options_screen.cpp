// Options screen: music and effects volumes, each with a "-" and a "+" button and a bar that shows it.
// The title music plays on.
#include "game/game.h"

#include "draw/gui.h"
#include "draw/sprite.h"
#include "game/front_end.h"
#include "game/volume_slider.h"
#include "level/tile.h"
#include "platform/input.h"
#include "platform/textures.h"
#include "platform/uv_rect.h"

namespace {

// Builds, updates and draws the screen on which the two volumes are changed. enterOptions releases
// what the previous screen held, then loads the backdrop and fonts, adds the buttons and places
// both slider bars. After that the buttons act through their callbacks while gGUI is updated, and
// renderOptions draws the bars from the sliders, which belong to the game object and not to this
// screen.
constexpr cScreenRelease kOptionsRelease = {true, false, true, true, false, false, false};
constexpr tColor kMusicLabelColor = 0xFF0000FF;
constexpr tColor kEffectsLabelColor = 0xFFFF0000;
constexpr tColor kOptionsTextColor = 0xFF000000;
constexpr float kBarX = 238.0f;        // px
constexpr float kMusicBarY = 160.0f;   // px
constexpr float kEffectsBarY = 215.0f; // px
constexpr destRect kAudioHeadingArea = {0, 100, 400, 200};
constexpr destRect kVolumeLabelsArea = {0, 163, 175, 400};

struct cOptionsButton {
    const char* label;
    tButtonAction callback;
    int x, y; // px
    tColor labelColor;
};

// Each row lies 55 px below the one before, like the bars: buttons at 150 and 205, bars 10 px
// lower at 160 and 215. Move a row's buttons and its bar together.
const cOptionsButton kVolumeButtons[] = {
    {"-", musicDown, 190, 150, kMusicLabelColor},
    {"+", musicUp, 340, 150, kMusicLabelColor},
    {"-", effectsDown, 190, 205, kEffectsLabelColor},
    {"+", effectsUp, 340, 205, kEffectsLabelColor},
};

// Clear of the volume rows and Main Menu: the right half of the screen is empty.
constexpr int kControlsButtonX = 560;
constexpr int kControlsButtonY = 150;
constexpr int kAssistsButtonY = 205;

void addOptionsButtons()
{
    addMainMenuButton();
    gGUI->addButton("Controls", goControls, kControlsButtonX, kControlsButtonY, kMenuButtonImage, kMenuButtonSize,
                    kMenuButtonSize);
    gGUI->addButton("Assists", goAssists, kControlsButtonX, kAssistsButtonY, kMenuButtonImage, kMenuButtonSize,
                    kMenuButtonSize);
    for (const cOptionsButton& b : kVolumeButtons) {
        cGUIButton& button =
            gGUI->addButton(b.label, b.callback, b.x, b.y, kSmallButtonImage, kSmallButtonWidth, kSmallButtonHeight);
        // The colour is set through the returned reference because the addButton call takes none.
        button.labelColor = b.labelColor;
    }
}

// The bar is a piece of the sample sheet: pixels 150..255 across and 200..230 down.
int loadBarImage()
{
    // The sheet is measured in 255ths, so the piece runs from about 0.588 to 1.0 across and from
    // about 0.784 to 0.902 down.
    const uvRect bar = setUvRect(150.0f / 255.0f, 1.0f, 200.0f / 255.0f, 230.0f / 255.0f);
    return static_cast<int>(gTextures->loadImage("sample butt.png", bar));
}

// Needs a slider whose bar already exists: it is given its place and image here, not created.
void placeBar(cVolumeSlider& slider, float y, int image)
{
    slider.bar->setPosition(kBarX, y);
    slider.bar->setImage(image);
    slider.rescale();
}

} // namespace

void cGame::enterOptions()
{
    releaseForScreen(kOptionsRelease);
    backdrop1->setImage(loadWholeImage("blue_back.png"));
    loadStandardFonts();
    addOptionsButtons();
    // Loaded once and shared by both bars.
    const int barImage = loadBarImage();
    placeBar(*musicSlider, kMusicBarY, barImage);
    placeBar(*effectsSlider, kEffectsBarY, barImage);
    state = kStateOptions;
}

void cGame::updateOptions()
{
    if (gInput->wasActionPressed(eAction::menuBack)) goTitle();
    gGUI->update();
}

void cGame::renderOptions()
{
    // Drawn from back to front: the backdrop comes first, or it would cover the text, bars and
    // buttons.
    backdrop1->draw();
    drawShadowed(kFont1, "\nOptions", kFullScreen, kTitleTextColor, kTitleShadowColor, kFormatCentred);
    drawShadowed(kFont2, "Audio:", kAudioHeadingArea, kOptionsTextColor, kBodyShadowColor, kFormatCentred);
    drawShadowed(kFont2, "Music Volume\n\nEffects Volume", kVolumeLabelsArea, kOptionsTextColor, kBodyShadowColor,
                 kFormatRight);
    drawLegalNotice(colorBlack);
    musicSlider->bar->draw();
    effectsSlider->bar->draw();
    gGUI->draw();
}
