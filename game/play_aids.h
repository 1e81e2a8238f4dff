// What the player may switch on to make the game fit them: the assists (a slower game, longer time limits, a
// crayon that enemies cannot hurt), which mark a run as assisted, and calmer effects and shapes for the power-up
// colours, which change nothing of the play. Everything is off by default: the game as made.
#pragma once

struct cPlayAids {
    int gameSpeedPercent = 100; // 100, 90, 80, 70, 60 or 50
    bool longerTime = false;    // every time limit x1.5
    bool sturdyCrayon = false;  // enemies do not kill it; falls and the clock still do
    bool calmEffects = false;   // fireworks, the death burst and the exit sparkle toned down
    bool colourCues = false;    // a shape for each power-up colour

    // An assist changes what a run is worth; calm effects and colour cues do not.
    bool assisted() const { return gameSpeedPercent != 100 || longerTime || sturdyCrayon; }
    bool operator==(const cPlayAids&) const = default;
};

constexpr int kGameSpeedStepPercent = 10;
constexpr int kSlowestGameSpeedPercent = 50;
constexpr float kLongerTimeFactor = 1.5f;

extern cPlayAids gPlayAids;

// Calmer effects: a quarter of the particles in the title fireworks, the death burst and the exit sparkle.
constexpr unsigned kCalmParticleShare = 4;
inline unsigned calmedParticleCount(unsigned count)
{
    return gPlayAids.calmEffects && count >= kCalmParticleShare ? count / kCalmParticleShare : count;
}
