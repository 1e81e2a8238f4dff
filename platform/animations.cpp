// Animation manager: one frame advanced per update at most, time beyond a frame's duration dropped.
#include "platform/animations.h"

#include "platform/textures.h"

namespace {

// Stores animations by id and moves a caller's cAnimState through them, so drawables can share one
// animation while each keeps its own frame, timer and loop count. update advances the state, while
// draw and currentImage turn it into a picture. Id 0 is built in and is put back after every
// clear, because getAnimation falls back on it.
constexpr unsigned kBuiltInFrameMs = 1;
constexpr float kMsPerSecond = 1000.0f;

// An index past the end appends at the next free place, not at that index: with 3 values, index 7
// writes to index 3.
template <typename T>
void overwriteOrAppend(std::vector<T>& values, unsigned index, T value)
{
    if (index < values.size()) {
        values[index] = value;
    } else {
        values.push_back(value);
    }
}

// A frame with no duration entry lasts 0 ms rather than reading past the table.
float frameSeconds(const cAnimation& animation, unsigned frame)
{
    return frame < animation.durations.size() ? static_cast<float>(animation.durations[frame]) / kMsPerSecond : 0.0f;
}

// A state may still hold a frame from a longer animation: frame 5 of a 3-frame one becomes 2. The
// frame list must not be empty, or size - 1 wraps round to a huge number, so callers check that
// first.
unsigned clampedFrame(const cAnimState& state, const cAnimation& animation)
{
    const unsigned last = static_cast<unsigned>(animation.frames.size()) - 1;
    return state.frame > last ? last : state.frame;
}

} // namespace

void cAnimation::setFrameImage(unsigned index, unsigned imageId) { overwriteOrAppend(frames, index, imageId); }

void cAnimation::setFrameDuration(unsigned index, unsigned durationMs)
{
    overwriteOrAppend(durations, index, durationMs);
}

cAnimationManager::cAnimationManager() { addBuiltInAnimation(); }

void cAnimationManager::addBuiltInAnimation() { animations[0] = {{0u}, {kBuiltInFrameMs}, kLoopForever}; }

unsigned cAnimationManager::createAnimation(const std::vector<unsigned>& imageIds, unsigned durationMs)
{
    // The count serves as the next id, which stays unique because entries are removed only all
    // together, by clear. Id 0 is taken, so the first one made is 1.
    const unsigned id = static_cast<unsigned>(animations.size());
    animations[id] = {imageIds, std::vector<unsigned>(imageIds.size(), durationMs), kLoopForever};
    return id;
}

unsigned cAnimationManager::createFromSheet(unsigned textureId, unsigned frameCount, unsigned durationMs,
                                            unsigned frameWidth, unsigned frameHeight, cSheetOrigin origin)
{
    const float textureWidth = static_cast<float>(gTextures->getTextureWidth(textureId));
    const float textureHeight = static_cast<float>(gTextures->getTextureHeight(textureId));
    const float du = static_cast<float>(frameWidth) / textureWidth;
    const float dv = static_cast<float>(frameHeight) / textureHeight;
    const float u = static_cast<float>(origin.x) / textureWidth;
    const float v = static_cast<float>(origin.y) / textureHeight;
    std::vector<unsigned> imageIds;
    for (unsigned i = 0; i < frameCount; ++i) {
        // Frames are read along one row only. With 32 px frames on a 256 px wide sheet and origin
        // 0, frame 2 spans u 0.25 to 0.375.
        const float left = u + static_cast<float>(i) * du;
        imageIds.push_back(gTextures->createImage(textureId, setUvRect(left, left + du, v, v + dv),
                                                  static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    }
    return createAnimation(imageIds, durationMs);
}

unsigned cAnimationManager::createFromFile(std::string name, unsigned frameCount, unsigned durationMs,
                                           unsigned frameWidth, unsigned frameHeight, cSheetOrigin origin)
{
    return createFromSheet(gTextures->loadTexture(name), frameCount, durationMs, frameWidth, frameHeight, origin);
}

cAnimation* cAnimationManager::find(unsigned id)
{
    const auto found = animations.find(id);
    return found == animations.end() ? nullptr : &found->second;
}

cAnimation& cAnimationManager::getAnimation(unsigned id)
{
    cAnimation* animation = find(id);
    // For an unknown id the caller gets the shared built-in animation, so a change made through
    // the reference affects every other fallback too.
    return animation ? *animation : animations.at(0);
}

void cAnimationManager::clear()
{
    animations.clear();
    // Without this, the at(0) in getAnimation would throw for an unknown id.
    addBuiltInAnimation();
}

void cAnimationManager::update(cAnimState& state, unsigned id)
{
    const cAnimation* animation = find(id);
    if (!animation || state.stopped || animation->frames.empty()) return;
    state.frame = clampedFrame(state, *animation);
    if (state.timer.elapsed() < frameSeconds(*animation, state.frame)) return;
    if (state.frame + 1 < animation->frames.size()) {
        ++state.frame;
        state.timer.lap();
        return;
    }
    // loopsDone counts rewinds, not plays: with a limit of 1 the first end rewinds and the second
    // stops, so the frames play twice. The state stops on its last frame with loopsDone equal to
    // the limit, which cTile checks to see that a one-shot has finished.
    if (animation->loopLimit != kLoopForever && state.loopsDone >= animation->loopLimit) {
        state.stopped = true;
        return;
    }
    ++state.loopsDone;
    state.frame = 0;
    state.timer.lap();
}

void cAnimationManager::stop(cAnimState& state, unsigned id)
{
    if (!find(id)) return;
    state.timer.pause();
    state.stopped = true;
}

void cAnimationManager::resume(cAnimState& state, unsigned id)
{
    if (!find(id)) return;
    // The timer is touched only if the state was stopped. A state that ran out of loops keeps its
    // loopsDone, so update stops it again at the end of the last frame; reset is what plays it
    // afresh.
    if (state.stopped) state.timer.resume();
    state.stopped = false;
}

void cAnimationManager::reset(cAnimState& state, unsigned id)
{
    if (!find(id)) return;
    state.frame = 0;
    state.timer.restart();
    state.stopped = false;
    state.loopsDone = 0;
}

// Clamps the frame for the lookup without storing it, as the state is const. An unknown id or an
// empty animation gives image 0.
unsigned cAnimationManager::currentImage(const cAnimState& state, unsigned id) const
{
    const auto found = animations.find(id);
    if (found == animations.end() || found->second.frames.empty()) return 0;
    return found->second.frames[clampedFrame(state, found->second)];
}

void cAnimationManager::draw(cAnimState& state, unsigned id, int x, int y, tColor colour, float rotation, float scaleX,
                             float scaleY, bool flip)
{
    const cAnimation* animation = find(id);
    if (!animation || animation->frames.empty()) return;
    // Clamped here as well, since the state may have been switched to a shorter animation with no
    // update in between. Drawing never advances the frame.
    state.frame = clampedFrame(state, *animation);
    gTextures->drawImage(animation->frames[state.frame], x, y, colour, rotation, scaleX, scaleY, flip);
}
