// Owns the live menu buttons, routes the mouse to them each frame (hover, press, click) and draws them in key order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "draw/gui_button.h"

class cGraphics;

class cGUIManager {
public:
    explicit cGUIManager(cGraphics* owner);
    ~cGUIManager();
    cGUIManager(const cGUIManager&) = delete;
    cGUIManager& operator=(const cGUIManager&) = delete;

    // The action is the one the variable holds now; changing the variable later does not reach the button.
    cGUIButton& addButton(const std::string& label, const tButtonAction& callback, int x, int y,
                          const std::string& imageName, unsigned w, unsigned h);
    void clear();
    void update();
    void draw();

    std::map<int, cGUIButton>& getButtons() { return buttons; }

    unsigned labelFont = 0; // font id of every caption

private:
    void pressUnderCursor(int mouseX, int mouseY);
    void releasePressed(int mouseX, int mouseY);
    void hoverUnderCursor(int mouseX, int mouseY);
    std::vector<cGUIButton*> buttonsInReadingOrder();
    void selectNextButton(int step);
    void clickUnderCursor();

    cGraphics* graphics;
    std::map<int, cGUIButton> buttons;
};

extern cGUIManager* gGUI;
