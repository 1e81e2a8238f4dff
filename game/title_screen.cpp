// Title menu: five buttons over the menu picture and five firework bursts that follow the held mouse button.
#include "game/game.h"

#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "game/front_end.h"
#include "game/play_aids.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <cstdint>

namespace {

struct cMenuButton {
    const char* label;
    tButtonAction callback;
    int x, y; // px
    const char* image;
    unsigned width, height; // px
};

const cMenuButton kTitleButtons[] = {
    {"Play!", goPrompt, 500, 300, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize},
    {"Multiplayer", startArena, 460, 365, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize},
    {"Options", goOptions, 420, 430, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize},
    {"Credits", goCredits, 380, 495, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize},
    {"Quit", quitGame, 750, 540, kSmallButtonImage, kSmallButtonWidth, kSmallButtonHeight},
    {"Records", goRecords, 580, 495, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize}, // clear of the others
};

// The later bursts are clones; a clone keeps the default jitter unless one is given here.
struct cBurst {
    tColor color;
    int colorJitter; // kKeepJitter: the clone's default
    unsigned count;
};

constexpr int kKeepJitter = -1;
// clang-format off
constexpr cBurst kBursts[] = {
    {0xFF808080, 15, 60},
    {0xFFFF0000, 10, 90},
    {0xFFFF8000, kKeepJitter, 60},
    {0xFFFFFF00, kKeepJitter, 45},
    {0xFFFFFFFF, 0, 20},
};
// clang-format on
constexpr unsigned kFirstBurstId = 1;
constexpr unsigned kBurstCount = sizeof(kBursts) / sizeof(kBursts[0]);
constexpr std::uint8_t kBurstFade = 4;
constexpr int kBurstRotationRange = 180; // degrees
constexpr std::uint32_t kRearmedSpawns = 20;

void addTitleButtons()
{
    for (const cMenuButton& b : kTitleButtons)
        gGUI->addButton(b.label, b.callback, b.x, b.y, b.image, b.width, b.height);
}

void finishBurst(cParticleEffect& effect, const cBurst& burst)
{
    effect.setColor(burst.color);
    effect.fade = kBurstFade;
    if (burst.colorJitter != kKeepJitter) effect.colorJitter = static_cast<std::uint8_t>(burst.colorJitter);
    effect.setArea(0, 0, 1, 1);
    effect.setCount(calmedParticleCount(burst.count));
}

void createFireworks()
{
    cParticleEffectManager& effects = *gGraphics->particleEffects;
    cParticleEffect* effect = effects.createEffectFromFile("Particle02.png");
    effect->setWorldSpace(true);
    effect->setAnimated(false);
    effect->initialSpeed = effect->minSpeed = effect->acceleration = 0.0f;
    effect->recolor = false;
    effect->rotationBase = 0;
    effect->rotationRange = kBurstRotationRange;
    effect->limited = true;
    finishBurst(*effect, kBursts[0]);
    for (unsigned i = 1; i < kBurstCount; ++i) {
        effect = effects.cloneEffect(*effect);
        effect->freeParticles();
        finishBurst(*effect, kBursts[i]);
    }
}

// Re-arms every burst at the cursor; limited bursts fire again until their spawns pass their count. A re-armed
// burst fires its count less kRearmedSpawns; calmed, a quarter of that (a plain kRearmedSpawns would reach the
// calmed counts at once and leave the held bursts dark).
void rearmFireworksAtCursor()
{
    const std::uint32_t cursor = gInput->getCursor();
    const auto x = static_cast<float>(static_cast<std::int16_t>(cursor & 0xFFFF));
    const auto y = static_cast<float>(static_cast<std::int16_t>(cursor >> 16));
    for (unsigned i = 0; i < kBurstCount; ++i) {
        cParticleEffect* effect = gGraphics->particleEffects->getEffect(kFirstBurstId + i);
        effect->setPosition(x, y);
        effect->spawned = effect->count - calmedParticleCount(kBursts[i].count - kRearmedSpawns);
    }
}

} // namespace

void cGame::enterTitle()
{
    releaseForScreen(kReleaseEverything);
    gFonts->loadFont("Gadzoox.ttf", false, 44, true, false);
    gGUI->labelFont = gFonts->loadFont("Seriffic Grunge.ttf", false, 27, false, false);
    music = gSound->loadSound("Title.mp3", false, false, kSoundModeHardware);
    applyVolumes();
    backdrop1->setImage(loadWholeImage("main_menu.png"));
    backdrop1->setPosition(0.0f, 0.0f);
    cursor->setColor(randomColor());
    lives = kStartingLives;
    arenaRounds = cArenaRounds{}; // the next players count their rounds from nought
    addTitleButtons();
    createFireworks();
    state = kStateTitle;
    gSound->play(music);
}

void cGame::updateTitle()
{
    // A pad never quits from here: its Start and back buttons stand for Escape elsewhere, and a pad player
    // leaves through the Quit button.
    if (gInput->wasActionPressed(eAction::menuBack) && !gInput->anyPadButtonPressed()) quitGame();
    if (gInput->wasActionPressed(eAction::start)) goPrompt();
    if (gInput->isActionDown(eAction::draw)) rearmFireworksAtCursor();
    gGUI->update();
}

void cGame::renderTitle()
{
    backdrop1->draw();
    gGUI->draw();
    gGraphics->particleEffects->drawAll();
}
