// Particle birth, flight, fading, colour jitter, bursts and pausing, and the effect manager's table.
#include "draw/particle_effect.h"
#include "draw/particle_effect_manager.h"

#include "game/game.h"
#include "platform/graphics.h"
#include "tests/support/headless_game.h"

#include <cmath>

namespace {

// Tests work on the manager that gGraphics holds, the same one the game updates, so effects made
// here also react to gGame->update().
class ParticleTest : public HeadlessGame {
protected:
    cParticleEffectManager& effects() { return *gGraphics->particleEffects; }

    // Each call makes a new effect that stays in the manager's table, so a test can hold two of
    // them side by side. The caller gets a reference and must not delete it.
    cParticleEffect& stillEffect()
    {
        cParticleEffect& effect = *effects().createEffect(0);
        effect.setAnimated(false);
        return effect;
    }

    static int visibleCount(const cParticleEffect& effect)
    {
        int visible = 0;
        for (const cParticle& particle : effect.getParticles()) visible += particle.visible ? 1 : 0;
        return visible;
    }

    static void runUpdates(cParticleEffect& effect, int n)
    {
        for (int i = 0; i < n; ++i) effect.update();
    }
};

// setCount() alone already gives each particle one chance to appear, so no update is run here. One
// in three of 600 is 200, and the limits leave 60 either way for chance. No particle has had time
// to die and return, so births equal visible particles.
TEST_F(ParticleTest, ParticlesStartInvisibleAndAppearOneInThreePerUpdate)
{
    cParticleEffect& effect = stillEffect();
    effect.setCount(600);
    const int afterStart = visibleCount(effect);
    EXPECT_GT(afterStart, 140);
    EXPECT_LT(afterStart, 260);
    EXPECT_EQ(effect.spawned, static_cast<unsigned>(afterStart));
}

TEST_F(ParticleTest, NinetyDegreesFliesStraightUp)
{
    cParticleEffect& effect = stillEffect();
    effect.angleMin = effect.angleMax = 90;
    effect.setArea(400, 300, 1, 1);
    effect.setCount(20);
    runUpdates(effect, 3);
    for (const cParticle& particle : effect.getParticles()) {
        if (!particle.visible) continue;
        // Screen y grows downwards, so straight up is (0, -1). The tolerance absorbs the rounding
        // of a right angle in floating point.
        EXPECT_NEAR(particle.direction.x, 0.0f, 1e-6f);
        EXPECT_NEAR(particle.direction.y, -1.0f, 1e-6f);
    }
}

TEST_F(ParticleTest, SpeedNeverDropsBelowTheMinimum)
{
    cParticleEffect& effect = stillEffect();
    effect.setCount(1);
    // A copy, so the steps below are the only updates it gets and the effect's own particle is
    // untouched.
    cParticle particle = effect.getParticles()[0];
    particle.acceleration = -0.05f;
    particle.speed = 2.0f;
    particle.minSpeed = 1.5f;
    particle.setColor(colorWhite);
    for (int i = 0; i < 5; ++i) particle.update();
    // Five steps of -0.05 take 2.0 to 1.75. Twenty more would reach 0.75, but the minimum stops
    // the fall at 1.5.
    EXPECT_FLOAT_EQ(particle.speed, 1.75f);
    for (int i = 0; i < 20; ++i) particle.update();
    EXPECT_FLOAT_EQ(particle.speed, 1.5f);
}

TEST_F(ParticleTest, FadedParticleTurnsInvisible)
{
    cParticleEffect& effect = stillEffect();
    effect.setCount(1);
    cParticle particle = effect.getParticles()[0];
    particle.visible = true;
    // The top byte is alpha, here 10. One update leaves 4, still visible. The next would go to -2,
    // which must stop at 0 rather than wrap round to 254, and only then does the particle vanish.
    // The colour bytes stay as they were.
    particle.color = 0x0AFFFFFF;
    particle.fadeRate = 6;
    particle.update();
    EXPECT_EQ(particle.color, 0x04FFFFFFu);
    EXPECT_TRUE(particle.visible);
    particle.update();
    EXPECT_EQ(particle.color, 0x00FFFFFFu);
    EXPECT_FALSE(particle.visible);
}

TEST_F(ParticleTest, LimitedBurstIsRebornAtMostCountPlusOneTimesUntilRestarted)
{
    cParticleEffect& effect = stillEffect();
    effect.limited = true;
    // At 60 or more per update even a full alpha of 255 is gone within five updates, so 300
    // updates are ample to use up the burst.
    effect.fade = 60; // short lives, many rebirth chances
    effect.setCount(5);
    runUpdates(effect, 300);
    // Five particles allow six births in total, counted over the whole effect and not per
    // particle. Resetting the effect sets the count back to zero and allows another six.
    EXPECT_EQ(effect.spawned, 6u);
    EXPECT_EQ(visibleCount(effect), 0) << "the burst is spent";

    effect.resetAnimation();
    EXPECT_EQ(effect.spawned, 0u);
    runUpdates(effect, 300);
    EXPECT_EQ(effect.spawned, 6u);
}

TEST_F(ParticleTest, EmptyAreaIsOnePixelAndParticlesAreCentredOnIt)
{
    cParticleEffect& effect = stillEffect();
    effect.setArea(100, 200, 0, 0);
    EXPECT_EQ(effect.areaWidth, 1u);
    EXPECT_EQ(effect.areaHeight, 1u);
    EXPECT_EQ(effect.ix, 100);
    EXPECT_EQ(effect.iy, 200);
    effect.setCount(10);
    // Iterates over copies, so the resets below do not disturb the effect's own particles.
    for (cParticle particle : effect.getParticles()) {
        particle.resetAnimation();
        // The size is cut to whole pixels before halving: a scale of 0.95 gives 30.4, then 30,
        // then 15. The one-pixel area leaves no room for a random offset, so that particle must
        // stand at x 85 exactly.
        const int halfWidth = static_cast<int>(32.0f * particle.scaleX) / 2;
        const int halfHeight = static_cast<int>(32.0f * particle.scaleY) / 2;
        EXPECT_FLOAT_EQ(particle.x, static_cast<float>(100 - halfWidth));
        EXPECT_FLOAT_EQ(particle.y, static_cast<float>(200 - halfHeight));
    }
}

struct cFadeCase {
    std::uint8_t fade;
    int lowest, highest;
};

TEST_F(ParticleTest, RebornParticlesFadeWithinTheirRange)
{
    // clang-format off
    const cFadeCase cases[] = {
        {2, 2, 6},
        {1, 1, 2},
        {0, 1, 2},  // no fade would never let a particle die: treated as 1
    };
    // clang-format on
    for (const cFadeCase& c : cases) {
        cParticleEffect& effect = stillEffect();
        effect.fade = c.fade;
        effect.setCount(1);
        cParticle particle = effect.getParticles()[0];
        // Started at the opposite ends, so the first rate drawn replaces both.
        int lowest = 255, highest = 0;
        // The rate is drawn at random on each rebirth. The checks below want both ends of the
        // range to turn up, not just nothing outside it, so the loop needs many draws.
        for (int i = 0; i < 200; ++i) {
            particle.resetAnimation();
            lowest = std::min(lowest, static_cast<int>(particle.fadeRate));
            highest = std::max(highest, static_cast<int>(particle.fadeRate));
        }
        EXPECT_EQ(lowest, c.lowest) << "fade " << int(c.fade);
        EXPECT_EQ(highest, c.highest) << "fade " << int(c.fade);
    }
}

TEST_F(ParticleTest, ColourJitterStaysWithinRangeAndZeroKeepsTheColourExactly)
{
    constexpr tColor kColour = 0xC0204080;
    cParticleEffect& exact = stillEffect();
    exact.colorJitter = 0;
    exact.setColor(kColour);
    exact.setCount(30);
    exact.recolor = true;
    runUpdates(exact, 5);
    // Alpha is masked out because it changes as the particles fade. Only the colour must match.
    for (const cParticle& particle : exact.getParticles())
        EXPECT_EQ(particle.color & 0x00FFFFFFu, kColour & 0x00FFFFFFu);

    cParticleEffect& jittered = stillEffect();
    jittered.colorJitter = 40;
    jittered.setColor(kColour);
    jittered.setCount(30);
    bool anyMoved = false;
    for (const cParticle& particle : jittered.getParticles()) {
        // A jitter of 40 shifts each channel by -40 to +39. Red starts at 32 and could fall below
        // zero, so only its upper limit, 71, is checked. That also catches wrapping, since -8
        // would show up as 248. Green may run from 24 to 103 and blue from 88 to 167.
        EXPECT_LE(redOf(particle.color), 0x20 + 39);
        EXPECT_GE(greenOf(particle.color), 0x40 - 40);
        EXPECT_LE(greenOf(particle.color), 0x40 + 39);
        EXPECT_GE(blueOf(particle.color), 0x80 - 40);
        EXPECT_LE(blueOf(particle.color), 0x80 + 39);
        anyMoved = anyMoved || (particle.color & 0x00FFFFFFu) != (kColour & 0x00FFFFFFu);
    }
    EXPECT_TRUE(anyMoved);
}

TEST_F(ParticleTest, PauseFreezesParticlesInPlace)
{
    cParticleEffect& effect = stillEffect();
    // The slowest fade, so particles born in the first updates are still in flight when the effect
    // is paused and resumed.
    effect.fade = 1;
    effect.setCount(20);
    runUpdates(effect, 5);
    effect.pause();
    // A copy of the whole list. A reference would follow the effect and compare it with itself.
    const std::vector<cParticle> before = effect.getParticles();
    runUpdates(effect, 5);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(effect.getParticles()[i].x, before[i].x);
        EXPECT_EQ(effect.getParticles()[i].visible, before[i].visible);
    }
    effect.resume();
    runUpdates(effect, 1);
    bool anyMoved = false;
    for (size_t i = 0; i < before.size(); ++i)
        anyMoved = anyMoved || effect.getParticles()[i].y != before[i].y || effect.getParticles()[i].x != before[i].x;
    EXPECT_TRUE(anyMoved);
}

TEST_F(ParticleTest, ManagerHandsOutDenseIdsWithAPlaceholderAtZero)
{
    effects().clear();
    cParticleEffect* first = effects().createEffect(0);
    cParticleEffect* second = effects().createEffect(0);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(effects().getEffect(1), first) << "pointers stay valid as the table grows";
    // An unknown id yields the placeholder at 0, which has no particles, instead of a null
    // pointer.
    EXPECT_EQ(effects().getEffect(99), effects().getEffect(0));
    EXPECT_FALSE(effects().getEffect(0)->hasParticles);
    // Clearing restarts the numbering at 1, not 0, because the placeholder's place stays taken.
    effects().clear();
    EXPECT_EQ(effects().createEffect(0)->id, 1);
}

TEST_F(ParticleTest, CloneCopiesLookPlaceAndMotionButNotShimmer)
{
    cParticleEffect& source = stillEffect();
    source.setColor(colorRed);
    source.setArea(10, 20, 30, 40);
    source.angleMin = 45;
    source.angleMax = 135;
    source.rotationBase = 5;
    source.rotationRange = 10;
    source.initialSpeed = 3.0f;
    source.minSpeed = 0.5f;
    source.fade = 7;
    source.limited = true;
    source.recolor = true;
    source.colorJitter = 3;
    source.setCount(12);

    const cParticleEffect& copy = *effects().cloneEffect(source);
    EXPECT_FALSE(copy.animated);
    EXPECT_EQ(copy.color, colorRed);
    EXPECT_EQ(copy.ix, 10);
    EXPECT_EQ(copy.iy, 20);
    EXPECT_EQ(copy.areaWidth, 30u);
    EXPECT_EQ(copy.areaHeight, 40u);
    EXPECT_EQ(copy.angleMin, 45);
    EXPECT_EQ(copy.angleMax, 135);
    EXPECT_EQ(copy.rotationBase, 5);
    EXPECT_EQ(copy.rotationRange, 10);
    EXPECT_FLOAT_EQ(copy.initialSpeed, 3.0f);
    EXPECT_FLOAT_EQ(copy.minSpeed, 0.5f);
    // The test never sets acceleration, so the copy is compared with whatever the source started
    // with.
    EXPECT_FLOAT_EQ(copy.acceleration, source.acceleration);
    EXPECT_EQ(copy.fade, 7);
    EXPECT_TRUE(copy.limited);
    EXPECT_EQ(copy.count, 12u);
    EXPECT_TRUE(copy.hasParticles);
    // The source had recolor on and a jitter of 3. The copy has recolor off and a jitter of 80, so
    // neither was carried over.
    EXPECT_FALSE(copy.recolor);
    EXPECT_EQ(copy.colorJitter, 80);
}

TEST_F(ParticleTest, GameUpdatesEffectsOnlyWhileNotPaused)
{
    cParticleEffect& effect = stillEffect();
    effect.setCount(50);
    // setCount() has already let some particles appear, so the paused update is measured against
    // this number and not against zero.
    const unsigned spawnedAtStart = effect.spawned;
    gGame->state = kStateTitle;
    gGame->paused = true;
    gGame->update();
    EXPECT_EQ(effect.spawned, spawnedAtStart);
    gGame->paused = false;
    gGame->update();
    // About 33 of the 50 particles are still unborn, each with a one in three chance, so an update
    // without a single birth is very unlikely.
    EXPECT_GT(effect.spawned, spawnedAtStart);
}

} // namespace
