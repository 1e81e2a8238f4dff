// Win screen: the final score over sparkles; a click sets off a burst at the cursor once the
// cool-down since the previous burst has fallen below a random threshold.
#include "game/game.h"

#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "entities/entity_manager.h"
#include "game/front_end.h"
#include "game/front_end_memory.h"
#include "game/run_timing.h"
#include "level/tile.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

#include <cstdint>
#include <string>

namespace {

// The backdrop's trophy stands from x 620 at the height of these lines: white letters on its gold would not read,
// and the longest line ("... NEW BEST TIME AND SCORE!  (ASSISTED)") reached it when centred on the screen.
constexpr int kLeftOfTrophy = 616;
constexpr destRect kAssistedMarkArea = {0, 395, kLeftOfTrophy, 430}; // between the score and the Main Menu button

constexpr unsigned kClickBurstId = 2;
constexpr unsigned kClickBurstParticles = 600;
constexpr int kCoolDownStep = 5;         // per frame
constexpr unsigned kThresholdSpan = 300; // thresholds from kLowestThreshold
constexpr int kLowestThreshold = 100;
constexpr destRect kScoreArea = {0, 200, kScreenWidth, kScreenHeight};
constexpr destRect kGameTimeArea = {0, 385, kLeftOfTrophy, 425}; // between the score and the main-menu button

int drawThreshold() { return randomRange(kThresholdSpan, kLowestThreshold); }

void createWinEffects()
{
    cParticleEffectManager& effects = *gGraphics->particleEffects;
    cParticleEffect* sparkles = effects.createEffectFromFile("particle01.png");
    sparkles->setAnimated(false);
    cParticleEffect* clickBurst = effects.cloneEffect(*sparkles);
    startSparkles(*sparkles);
    clickBurst->initialSpeed = 3.0f;
    clickBurst->limited = true;
    clickBurst->fade = 5;
}

void burstAtCursor()
{
    const std::uint32_t cursor = gInput->getCursor();
    cParticleEffect& burst = *gGraphics->particleEffects->getEffect(kClickBurstId);
    burst.setPosition(static_cast<float>(static_cast<std::int16_t>(cursor & 0xFFFF)),
                      static_cast<float>(static_cast<std::int16_t>(cursor >> 16)));
    burst.setColor(randomColor());
    burst.setCount(kClickBurstParticles);
}

void coolDownAndBurst()
{
    cFrontEndMemory& memory = frontEndMemory();
    if (memory.winThreshold == kThresholdUnset) memory.winThreshold = drawThreshold();
    if (memory.winCoolDown > 0) memory.winCoolDown -= kCoolDownStep;
    if (memory.winCoolDown < memory.winThreshold && gInput->wasActionPressed(eAction::draw)) {
        memory.winThreshold = drawThreshold();
        burstAtCursor();
        memory.winCoolDown = kWinCoolDownStart;
    }
}

} // namespace

void cGame::enterWin()
{
    releaseForScreen(kReleaseEverything);
    backdrop1->setImage(loadWholeImage("blue_back.png"));
    backdrop1->setPosition(0.0f, 0.0f);
    startMusic("wave.mp3", true);
    loadStandardFonts();
    addMainMenuButton();
    createWinEffects();
    state = kStateWin;
}

void cGame::updateWin()
{
    if (gInput->wasActionPressed(eAction::menuBack)) goTitle();
    coolDownAndBurst();
    gGUI->update();
    entities->updateAll();
}

// Every digit of the score is shown, however long it is.
void cGame::renderWin()
{
    backdrop1->draw();
    gGUI->draw();
    gGraphics->particleEffects->drawAll();
    drawShadowed(kFont1, "\n\n\nYou Win!", kFullScreen, kTitleTextColor, kTitleShadowColor, kFormatCentred);
    drawLegalNotice(colorWhite);
    const std::string scoreText = "Your Final Score Is:\n\n\n " + std::to_string(score);
    drawShadowed(kFont1, scoreText.c_str(), kScoreArea, kTitleTextColor, kTitleShadowColor, kFormatCentred);
    // The game's time says itself whether the run was assisted; a game without a time still shows the mark.
    if (!gGameNotice.empty())
        drawShadowed(kFont2, gGameNotice.c_str(), kGameTimeArea, colorWhite, kBodyShadowColor, kFormatCentred);
    else if (assisted.game)
        drawShadowed(kFont2, "Assisted run", kAssistedMarkArea, kTitleTextColor, kTitleShadowColor, kFormatCentred);
}
