// Splash screen: the two logos slide in while the intro plays; a new key press from Escape to Space,
// a mouse click or 14 seconds lead to the title menu.
#include "game/game.h"

#include "game/front_end.h"
#include "game/front_end_memory.h"
#include "level/tile.h"
#include "platform/input.h"

#include <algorithm>
#include <optional>

namespace {

constexpr cScreenRelease kSplashRelease = {false, true, true, true, true, false, true};
constexpr float kLogoTopStartX = -110.0f, kLogoTopStartY = -329.0f;  // px
constexpr float kLogoTopStopY = -150.0f;                             // px: slides while above this
constexpr float kLogoTopStepY = 3.0f;                                // px per frame
constexpr float kLogoSideStartX = 1000.0f, kLogoSideStartY = 329.0f; // px
constexpr float kLogoSideStopX = 1.0f;                               // px: slides while right of this
constexpr float kLogoSideStepX = 4.0f;                               // px per frame
constexpr float kSplashSeconds = 14.0f;

void slideTopLogo(cTile& logo)
{
    if (logo.getY() < kLogoTopStopY) logo.setY(std::min(logo.getY() + kLogoTopStepY, 0.0f));
}

void slideSideLogo(cTile& logo)
{
    if (logo.getX() > kLogoSideStopX) logo.setX(std::max(logo.getX() - kLogoSideStepX, 0.0f));
}

float secondsShown()
{
    std::optional<cTimer>& clock = frontEndMemory().splashClock;
    if (!clock) clock.emplace();
    return clock->elapsed();
}

} // namespace

void cGame::enterSplash()
{
    releaseForScreen(kSplashRelease);
    startMusic("Intro.mp3", false);
    backdrop1->setImage(loadWholeImage("ZN2.png"));
    backdrop1->setPosition(kLogoTopStartX, kLogoTopStartY);
    backdrop2->setImage(loadWholeImage("VKLogo.png"));
    backdrop2->setPosition(kLogoSideStartX, kLogoSideStartY);
    state = kStateSplash;
}

void cGame::updateSplash()
{
    slideTopLogo(*backdrop1);
    slideSideLogo(*backdrop2);
    const float shown = secondsShown();
    if (gInput->anyKeyPressed() || gInput->anyButtonPressed() || gInput->anyPadButtonPressed() ||
        shown > kSplashSeconds)
        goTitle();
}

void cGame::renderSplash()
{
    backdrop1->draw();
    backdrop2->draw();
    drawLegalNotice(colorBlack);
}
