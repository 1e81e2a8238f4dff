// Frame animations: lists of image ids with per-frame times and a loop limit, played against a state each drawable
// carries; animation 0 (image 0, forever) is the built-in fallback.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/timer.h"
#include "platform/graphics.h"

struct cAnimState {
    cTimer timer{eTimeBase::world}; // time spent on the current frame; stands still while a level is paused
    unsigned frame = 0;             // index of the current frame
    bool stopped = false;           // no advancing: stopped, or the loop limit was reached
    std::int8_t loopsDone = 0;      // wraps from the last frame to the first so far
};

constexpr std::int8_t kLoopForever = -1;

struct cAnimation {
    std::vector<unsigned> frames;    // image ids in playing order
    std::vector<unsigned> durations; // ms per frame, index for index with frames
    std::int8_t loopLimit = kLoopForever;

    // Each overwrites the element at index when it exists, otherwise appends the value.
    void setFrameImage(unsigned index, unsigned imageId);
    void setFrameDuration(unsigned index, unsigned durationMs);
};

// Pixel position of a sheet's first frame.
struct cSheetOrigin {
    std::int16_t x;
    std::int16_t y;
};

class cAnimationManager {
public:
    cAnimationManager();

    unsigned createAnimation(const std::vector<unsigned>& imageIds, unsigned durationMs);
    unsigned createFromSheet(unsigned textureId, unsigned frameCount, unsigned durationMs, unsigned frameWidth,
                             unsigned frameHeight, cSheetOrigin origin);
    unsigned createFromFile(std::string name, unsigned frameCount, unsigned durationMs, unsigned frameWidth,
                            unsigned frameHeight, cSheetOrigin origin);
    cAnimation& getAnimation(unsigned id);
    void clear();

    void update(cAnimState& state, unsigned id);
    void stop(cAnimState& state, unsigned id);
    void resume(cAnimState& state, unsigned id);
    void reset(cAnimState& state, unsigned id);
    unsigned currentImage(const cAnimState& state, unsigned id) const;
    void draw(cAnimState& state, unsigned id, int x, int y, tColor colour, float rotation, float scaleX, float scaleY,
              bool flip);

private:
    cAnimation* find(unsigned id);
    void addBuiltInAnimation();

    std::map<unsigned, cAnimation> animations;
};

extern cAnimationManager* gAnimations;
