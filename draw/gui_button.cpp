// A menu button: its three pictures by state, its size from the picture and its scale, and its centred caption.
#include "draw/gui_button.h"

#include "app/error.h"
#include "draw/gui.h"
#include "platform/animations.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/textures.h"

namespace {

constexpr unsigned kCentredFormat = kTextCentre | kTextVerticalCentre;

} // namespace

// Doubles as the marker for a button without an action: the GUI manager compares callbacks with it
// to keep menu steps and menu presses off such buttons.
void buttonActionNotSet() { showError("Callback function not set."); }

cGUIButton::cGUIButton(int drawableId, int normal, int hover, int pressedImageId)
    : cDrawable(drawableId, normal),
      normalImage(normal),
      hoverImage(hover != 0 ? hover : normal),
      pressedImage(pressedImageId != 0 ? pressedImageId : hoverImage)
{
    worldSpace = true;
    refreshSize();
}

// Takes the size from the current picture, truncated to whole pixels: 75 px at scale 0.5 gives 37.
// A later change of scale reaches width and height only through another call.
void cGUIButton::refreshSize()
{
    const unsigned picture = static_cast<unsigned>(image);
    width = static_cast<int>(gTextures->getImageWidth(picture) * scaleX);
    height = static_cast<int>(gTextures->getImageHeight(picture) * scaleY);
}

void cGUIButton::setImage(int newImage)
{
    image = newImage;
    refreshSize();
}

void cGUIButton::setLabel(const std::string& text) { label = text; }

bool cGUIButton::contains(int mouseX, int mouseY) const
{
    // The edges do not count: with ix = 100 and width = 150, mouse x from 101 to 249 hits.
    return ix < mouseX && mouseX < ix + width && iy < mouseY && mouseY < iy + height;
}

// Buttons sit on the screen: the world offset never applies to them.
void cGUIButton::draw()
{
    if (!visible) return;
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    if (animated)
        gAnimations->draw(animState, static_cast<unsigned>(image), left, top, color, 0.0f, scaleX, scaleY, false);
    else
        gTextures->drawImage(static_cast<unsigned>(image), left, top, color, 0.0f, scaleX, scaleY, false);
    // The same box that contains() tests, given as left, top, right and bottom, so the caption is
    // centred on the clickable area.
    const destRect area{ix, iy, ix + width, iy + height};
    const unsigned font = gGUI ? gGUI->labelFont : 0;
    gFonts->drawTextInRect(font, label.c_str(), &area, labelColor, kCentredFormat);
}
