// The GUI manager: mouse and menu actions reach the buttons (hover, press, click on release); drawn in key order.
#include "draw/gui.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/textures.h"

// Set by the first manager constructed and cleared when that same manager is destroyed; later
// managers leave it alone.
cGUIManager* gGUI = nullptr;

namespace {

constexpr int kLeftButton = 0;
constexpr int kBandsPerImage = 3; // normal, mouse over, pressed, top to bottom
constexpr unsigned kDefaultButtonSizePx = 150;

struct cMousePoint {
    int x, y;
};

cMousePoint cursorPosition()
{
    const std::uint32_t packed = gInput->getCursor();
    // x is in the low 16 bits and y in the high 16. The casts to a signed 16-bit type restore the
    // sign, so 0xFFFF becomes -1 and not 65535.
    return cMousePoint{static_cast<std::int16_t>(packed & 0xFFFF), static_cast<std::int16_t>(packed >> 16)};
}

// A button without an action (the manager's built-in one) is not one to choose.
bool isChoosable(const cGUIButton& button) { return button.visible && button.callback != buttonActionNotSet; }

} // namespace

// Fills gFonts and gGUI only if they are still null. The built-in button takes key 0 and stays
// until clear().
cGUIManager::cGUIManager(cGraphics* owner) : graphics(owner)
{
    if (!gFonts && owner) gFonts = owner->fonts;
    if (!gGUI) gGUI = this;
    addButton("default button", buttonActionNotSet, 0, 0, "", kDefaultButtonSizePx, kDefaultButtonSizePx);
}

cGUIManager::~cGUIManager()
{
    clear();
    if (gGUI == this) gGUI = nullptr;
}

// The picture holds the three states stacked in its top-left w x h region; the button is w wide and h / 3 high.
cGUIButton& cGUIManager::addButton(const std::string& label, const tButtonAction& callback, int x, int y,
                                   const std::string& imageName, unsigned w, unsigned h)
{
    const unsigned texture = gTextures->loadTexture(imageName);
    const float su = static_cast<float>(w) / static_cast<float>(gTextures->getTextureWidth(texture));
    const float sv = static_cast<float>(h) / static_cast<float>(gTextures->getTextureHeight(texture));
    // For example, w = h = 150 on a 300 x 300 texture gives su = sv = 0.5 and a band of 1/6: the
    // button is 150 x 50 and its hover picture spans v from 1/6 to 1/3.
    const float band = sv / kBandsPerImage;
    const float widthPx = static_cast<float>(w);
    const float heightPx = static_cast<float>(h) / kBandsPerImage;
    const unsigned normal = gTextures->createImage(texture, setUvRect(0.0f, su, 0.0f, band), widthPx, heightPx);
    const unsigned hover = gTextures->createImage(texture, setUvRect(0.0f, su, band, 2.0f * band), widthPx, heightPx);
    const unsigned pressed = gTextures->createImage(texture, setUvRect(0.0f, su, 2.0f * band, sv), widthPx, heightPx);

    // The size is the next free key only while buttons are removed all together, as clear() does.
    // With keys 0, 1, 2 and key 1 erased, the size would be 2 and the new button would replace the
    // one at key 2.
    const int key = static_cast<int>(buttons.size());
    cGUIButton& button = buttons
                             .insert_or_assign(key, cGUIButton(key, static_cast<int>(normal), static_cast<int>(hover),
                                                               static_cast<int>(pressed)))
                             .first->second;
    button.setLabel(label);
    button.callback = callback;
    // Also sets ix and iy, which hit testing and the reading order use.
    button.setPosition(static_cast<float>(x), static_cast<float>(y));
    return button;
}

// References handed out by addButton() dangle after this, and keys start again at 0.
void cGUIManager::clear() { buttons.clear(); }

void cGUIManager::update()
{
    // The menu step comes first because it can move the cursor: the press below and the mouse
    // handling after it then work from the new place.
    if (const int step = gInput->menuStep(); step != 0) selectNextButton(step);
    if (gInput->wasActionPressed(eAction::menuPress)) clickUnderCursor();
    const cMousePoint mouse = cursorPosition();
    // The up state holds on every frame without a press, so releasePressed() relies on each
    // button's pressed flag to act once per click.
    if (gInput->wasButtonPressed(kLeftButton))
        pressUnderCursor(mouse.x, mouse.y);
    else if (gInput->isButtonUp(kLeftButton))
        releasePressed(mouse.x, mouse.y);
    if (gInput->getMouseDelta() != 0) hoverUnderCursor(mouse.x, mouse.y);
    for (auto& [key, button] : buttons) button.update();
}

void cGUIManager::pressUnderCursor(int mouseX, int mouseY)
{
    for (auto& [key, button] : buttons) {
        if (button.contains(mouseX, mouseY)) {
            // Assigned directly and not through setImage(), so the size is not recomputed;
            // addButton() makes all three pictures equally large.
            button.image = button.pressedImage;
            button.pressed = true;
        } else {
            button.image = button.normalImage;
        }
    }
}

// A click needs the press and the release both inside the button.
void cGUIManager::releasePressed(int mouseX, int mouseY)
{
    for (auto& [key, button] : buttons) {
        if (!button.pressed) continue;
        // Picture and flag are reset before the action runs, and also when the release falls
        // outside, which cancels the click.
        button.image = button.normalImage;
        button.pressed = false;
        if (button.contains(mouseX, mouseY)) {
            button.image = button.hoverImage;
            button.callback();
        }
    }
}

void cGUIManager::hoverUnderCursor(int mouseX, int mouseY)
{
    for (auto& [key, button] : buttons) {
        if (!button.contains(mouseX, mouseY))
            button.image = button.normalImage;
        else
            button.image = button.pressed ? button.pressedImage : button.hoverImage;
    }
}

// Buttons in reading order: top to bottom, then left to right.
std::vector<cGUIButton*> cGUIManager::buttonsInReadingOrder()
{
    std::vector<cGUIButton*> order;
    for (auto& [key, button] : buttons)
        if (isChoosable(button)) order.push_back(&button);
    // Rows are compared by exact pixel: a button at iy 101 follows every one at iy 100, whatever
    // its ix. Buttons at the same spot keep their key order.
    std::stable_sort(order.begin(), order.end(), [](const cGUIButton* a, const cGUIButton* b) {
        return a->iy != b->iy ? a->iy < b->iy : a->ix < b->ix;
    });
    return order;
}

// A pad moves between buttons by putting the cursor on the next one's centre.
void cGUIManager::selectNextButton(int step)
{
    const std::vector<cGUIButton*> order = buttonsInReadingOrder();
    if (order.empty()) return;
    const cMousePoint mouse = cursorPosition();
    const auto count = static_cast<int>(order.size());
    // With the cursor on no button, a forward step picks the first and a backward step the last.
    int next = step > 0 ? 0 : count - 1;
    // Adding count keeps the remainder from going negative: with three buttons, stepping -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and +1 from index 2 gives 0.
    for (int i = 0; i < count; ++i)
        if (order[static_cast<size_t>(i)]->contains(mouse.x, mouse.y)) next = (i + step + count) % count;
    const cGUIButton& chosen = *order[static_cast<size_t>(next)];
    gInput->cursorX = static_cast<std::int16_t>(chosen.ix + chosen.width / 2);
    gInput->cursorY = static_cast<std::int16_t>(chosen.iy + chosen.height / 2);
    // Called here because update() hovers only when the mouse itself has moved.
    hoverUnderCursor(gInput->cursorX, gInput->cursorY);
}

void cGUIManager::clickUnderCursor()
{
    const cMousePoint mouse = cursorPosition();
    for (auto& [key, button] : buttons) {
        if (isChoosable(button) && button.contains(mouse.x, mouse.y)) {
            button.callback();
            // The lowest key wins where buttons overlap, and the loop does not go on through the
            // map after an action that may have changed it.
            return;
        }
    }
}

void cGUIManager::draw()
{
    for (auto& [key, button] : buttons) button.draw();
}
