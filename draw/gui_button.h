// A clickable menu button: three images (normal, mouse over, pressed), a caption centred on it and a plain action.
// Drawn in screen pixels; the GUI manager routes the mouse to it.
#pragma once

#include <cstdint>
#include <string>

#include "draw/drawable.h"

using tButtonAction = void (*)();

// The action of a button nobody gave one: reports the omission.
void buttonActionNotSet();

class cGUIButton : public cDrawable {
public:
    cGUIButton(int drawableId, int normal, int hover, int pressedImageId);

    void setImage(int newImage) override;
    void draw() override;

    void setLabel(const std::string& text);
    // Strict on all four sides: the border pixels are outside.
    bool contains(int mouseX, int mouseY) const;

    int normalImage;
    int hoverImage;
    int pressedImage;
    int width = 0;  // px, current image times scale
    int height = 0; // px
    std::string label;
    std::uint32_t labelColor = 0xFF000000;
    bool pressed = false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    tButtonAction callback = buttonActionNotSet;

private:
    void refreshSize();
};
