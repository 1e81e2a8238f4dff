// A particle's flight and rebirth: speed and fade each update; a new size, place, direction and colour when reborn.
#include "draw/particle.h"

#include <algorithm>
#include <cmath>

#include "draw/particle_effect.h"
#include "platform/animations.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/textures.h"

namespace {

constexpr float kStartMinSpeed = 1.5f;   // px per update
constexpr unsigned kStartFadeSpread = 5; // fade rate 2..6 until an effect sets it
constexpr int kStartFadeBase = 2;
constexpr float kMaxBirthScale = 1.25f;
constexpr float kFadeSpreadFactor = 2.5f; // a reborn particle fades by fade + a random number % (2.5 x fade)
constexpr int kMaxFadeRate = 255;         // alpha per update: gone in one update

std::uint8_t jitterChannel(std::uint8_t value, std::uint8_t jitter)
{
    const int moved = value + randomRange(2u * jitter, -jitter);
    return static_cast<std::uint8_t>(std::clamp(moved, 0, 255));
}

std::uint8_t channel(std::uint32_t colour, int shift) { return static_cast<std::uint8_t>(colour >> shift); }

} // namespace

cParticle::cParticle(int drawableId, int imageId)
    : cSprite(drawableId, imageId),
      acceleration((randomUnit() - 0.5f) / 10.0f),
      minSpeed(kStartMinSpeed),
      fadeRate(static_cast<std::uint8_t>(randomRange(kStartFadeSpread, kStartFadeBase)))
{}

void cParticle::update()
{
    if (animState.stopped) return;
    speed = std::max(speed + acceleration, minSpeed);
    // In int: fade rates run above 128.
    const int alpha = std::max(static_cast<int>(alphaOf(color)) - fadeRate, 0);
    color = (color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
    if (alpha == 0) visible = false;
    if (effect && effect->recolor) setColor(color);
    const cVector2 step = direction.scaled(speed);
    x += step.x;
    y += step.y;
    cSprite::update();
}

// Rebirth: a fresh size, place, direction, colour and fade inside the owning effect.
void cParticle::resetAnimation()
{
    cDrawable::resetAnimation();
    if (!effect) return;
    const float scale = randomUnit() * kMaxBirthScale;
    scaleX = scaleY = scale;
    placeInBirthArea();
    aimWithinAngles();
    setColor(effect->getColor());
    const int fade = effect->effectiveFade();
    const int rate = fade + nextRandom() % static_cast<int>(fade * kFadeSpreadFactor);
    fadeRate = static_cast<std::uint8_t>(std::min(rate, kMaxFadeRate)); // wrapping would make it nearly immortal
    speed = effect->initialSpeed;
}

// Centres the particle's picture on a random point of the birth rectangle.
void cParticle::placeInBirthArea()
{
    const int px = effect->ix + static_cast<int>(static_cast<unsigned>(nextRandom()) % effect->areaWidth);
    const int py = effect->iy + static_cast<int>(static_cast<unsigned>(nextRandom()) % effect->areaHeight);
    const unsigned picture =
        animated ? gAnimations->currentImage(animState, static_cast<unsigned>(image)) : static_cast<unsigned>(image);
    const int halfWidth = static_cast<int>(gTextures->getImageWidth(picture) * scaleX) / 2;
    const int halfHeight = static_cast<int>(gTextures->getImageHeight(picture) * scaleY) / 2;
    setPosition(static_cast<float>(px - halfWidth), static_cast<float>(py - halfHeight));
}

// Screen y grows downwards, so the angle is negated: 90 degrees points straight up.
void cParticle::aimWithinAngles()
{
    int degrees = effect->angleMin;
    if (effect->angleMax != effect->angleMin)
        degrees += static_cast<int>(static_cast<unsigned>(nextRandom()) %
                                    static_cast<unsigned>(effect->angleMax - effect->angleMin));
    const float radians = -static_cast<float>(degrees) * pi / 180.0f;
    direction = cVector2{std::cos(radians), std::sin(radians)};
    direction.normalize();
}

void cParticle::setColor(std::uint32_t newColor)
{
    const std::uint8_t jitter = effect ? effect->colorJitter : 0;
    if (jitter == 0) {
        color = newColor;
        return;
    }
    const std::uint8_t blue = jitterChannel(channel(newColor, 0), jitter);
    const std::uint8_t green = jitterChannel(channel(newColor, 8), jitter);
    const std::uint8_t red = jitterChannel(channel(newColor, 16), jitter);
    color = (newColor & 0xFF000000u) | (static_cast<std::uint32_t>(red) << 16) |
            (static_cast<std::uint32_t>(green) << 8) | blue;
}
