// Credits: the roles and the open-source building blocks over a field of sparkles, with a rocket that
// climbs from the bottom and bursts at a random height.
#include "game/game.h"

#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "game/front_end.h"
#include "game/front_end_memory.h"
#include "level/tile.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

// Builds the credits screen once on entry, then moves one rocket upward each frame and draws the
// text over the effects. The update step finds the rocket and the explosion by id, so the order in
// which the entry step creates the three effects must match the ids here. When the rocket passes a
// randomly drawn height, the explosion is fired in its place and the rocket goes back to the
// bottom.
constexpr unsigned kRocketId = 2;
constexpr unsigned kExplosionId = 3;
constexpr float kRocketClimb = 5.0f;                                // px per frame
constexpr float kRocketLaunchY = static_cast<float>(kScreenHeight); // px: the bottom edge
constexpr float kFirstRocketX = 300.0f;                             // px
constexpr unsigned kRocketLaunchSpan = 500;                         // px of launch places from kRocketLaunchLeft
constexpr int kRocketLaunchLeft = 150;                              // px
constexpr unsigned kRocketParticles = 70;
constexpr unsigned kExplosionParticles = 600;
constexpr unsigned kBurstHeightSpan = 300; // burst heights from kLowestBurstY, px
constexpr int kLowestBurstY = 100;         // px

constexpr tColor kCreditsTextColor = 0xFFFFFFFF;
// The roles end at x 420 and the names begin at x 430, a 10 px gutter. Both boxes start at y 100
// and use the same font, so a line of kRoles stands beside the same line of kNames; add or remove
// lines in both.
constexpr destRect kRolesArea = {0, 100, 420, 550};
constexpr destRect kNamesArea = {430, 100, kScreenWidth, 550};
constexpr destRect kThanksArea = {100, 275, 750, 550};

const char kRoles[] =
    "Executive Producer: \nProducer\\Artist: \nGame Designer: \nTechnical Director: \nProduct Manager:";
const char kNames[] = "The Glimmerdash project\nIts contributors\nThe Glimmerdash project\nIts contributors\n"
                      "The Glimmerdash project";
const char kThanksHeading[] = "Special Thanks:";
// The leading newline leaves the first line free for kThanksHeading, which is drawn in the same
// box.
const char kThanks[] = "\n- SDL2, SDL2_image, SDL2_ttf and SDL2_mixer\n"
                       "- fontconfig, FreeType, libpng and mpg123\n"
                       "- Pablo Impallari and Igino Marini (Cabin Sketch)\n"
                       "- Michael Ciuffo (Humor Sans)\n"
                       "- Gesine Todt (Leckerli One)";

int drawBurstHeight() { return randomRange(kBurstHeightSpan, kLowestBurstY); }

void createCreditsEffects()
{
    cParticleEffectManager& effects = *gGraphics->particleEffects;
    cParticleEffect* sparkles = effects.createEffectFromFile("particle01.png");
    sparkles->setAnimated(false);
    // Cloned before startSparkles runs, so the rocket and the explosion share the picture but not
    // the sparkles' screen-wide area, speed or recolouring.
    cParticleEffect* rocket = effects.cloneEffect(*sparkles);
    cParticleEffect* explosion = effects.cloneEffect(*sparkles);
    startSparkles(*sparkles);
    rocket->angleMin = 265; // degrees: pointing down the screen
    rocket->angleMax = 275;
    rocket->setPosition(kFirstRocketX, kRocketLaunchY);
    rocket->fade = 7;
    rocket->setColor(colorOrange);
    rocket->initialSpeed = 6.0f;
    explosion->initialSpeed = 3.0f;
    explosion->limited = true;
    explosion->fade = 5;
    rocket->setCount(kRocketParticles);
}

// The explosion takes the rocket's place and colour; a new rocket starts from the bottom.
void burstRocket(cParticleEffect& rocket, cParticleEffect& explosion)
{
    // Place and colour are copied first, because the lines below overwrite both for the next
    // rocket.
    explosion.setPosition(rocket.getX(), rocket.getY());
    explosion.setColor(rocket.getColor());
    explosion.setCount(kExplosionParticles);
    rocket.setPosition(static_cast<float>(randomRange(kRocketLaunchSpan, kRocketLaunchLeft)), kRocketLaunchY);
    rocket.setColor(randomColor());
    rocket.setCount(kRocketParticles);
}

void flyRocket()
{
    cParticleEffect& rocket = *gGraphics->particleEffects->getEffect(kRocketId);
    rocket.setY(rocket.getY() - kRocketClimb);
    // A reference into the run's memory: the drawn height outlasts the screen, while a new entry
    // starts the rocket at the bottom again.
    int& burstY = frontEndMemory().creditsThreshold;
    if (burstY == kThresholdUnset) burstY = drawBurstHeight();
    // y shrinks as the rocket climbs. With a burst height of 250, a rocket at 255 moves to 250 and
    // flies on, then to 245 and bursts.
    if (rocket.getY() < static_cast<float>(burstY)) {
        burstY = drawBurstHeight();
        burstRocket(rocket, *gGraphics->particleEffects->getEffect(kExplosionId));
    }
}

} // namespace

void cGame::enterCredits()
{
    // Must come first, since it empties the tables that the following steps fill.
    releaseForScreen(kReleaseEverything);
    showPlainNight();
    startMusic("wave.mp3", true);
    loadStandardFonts();
    addMainMenuButton();
    createCreditsEffects();
    // Leaves the odd enter state, so cGame::enter does not build the screen again on the next
    // frame.
    state = kStateCredits;
}

void cGame::updateCredits()
{
    if (gInput->wasActionPressed(eAction::menuBack)) goTitle();
    gGUI->update();
    flyRocket();
}

void cGame::renderCredits()
{
    backdrop1->draw();
    backdrop2->draw();
    gGraphics->particleEffects->drawAll();
    gGUI->draw();
    drawShadowed(kFont1, "\nCredits", kFullScreen, kTitleTextColor, kTitleShadowColor, kFormatCentred);
    drawShadowed(kFont2, kRoles, kRolesArea, kCreditsTextColor, kBodyShadowColor, kFormatRight);
    drawShadowed(kFont2, kNames, kNamesArea, kCreditsTextColor, kBodyShadowColor, kFormatLeft);
    drawShadowed(kFont2, kThanksHeading, kThanksArea, kCreditsTextColor, kBodyShadowColor, kFormatLeft);
    drawShadowed(kFont2, kThanks, kThanksArea, kCreditsTextColor, kBodyShadowColor, kFormatLeft);
}
