// Graphics device: frame bracketing, the quad primitive with culling, and the rendering services.
#include "platform/graphics.h"

#include "app/error.h"
#include "app/timer.h"
#include "platform/quad.h"
#include "platform/render_device.h"
#include "platform/window.h"
#include "platform/animations.h"
#include "platform/textures.h"
#include "draw/sprite_pool.h"
#include "draw/particle_effect_manager.h"
#include "level/tile_map.h"
#include "platform/fonts.h"
#include "platform/picture_cache.h"
#include "platform/random.h"

#include <algorithm>
#include <ctime>

cGraphics* gGraphics = nullptr;
cTextureManager* gTextures = nullptr;
cAnimationManager* gAnimations = nullptr;
cTimer* gFrameTimer = nullptr;
cWorldOffset* gWorldOffset = nullptr;

namespace {

constexpr int kMaxFramesNotShown = 30; // half a second

// Whether any part of the vertices' bounding box reaches into the picture; what lies wholly outside is not sent.
template <typename Corner>
bool reachesPicture(Corner corner, int count)
{
    float left = corner(0).x, right = left, top = corner(0).y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, corner(i).x);
        right = std::max(right, corner(i).x);
        top = std::min(top, corner(i).y);
        bottom = std::max(bottom, corner(i).y);
    }
    return right > 0.0f && bottom > 0.0f && left < static_cast<float>(kScreenWidth) &&
           top < static_cast<float>(kScreenHeight);
}

// Texture coordinates outside 0..1 are refused by the renderer; the quad rules never need them.
void clampTextureCoordinates(cVertex& vertex)
{
    vertex.u = std::clamp(vertex.u, 0.0f, 1.0f);
    vertex.v = std::clamp(vertex.v, 0.0f, 1.0f);
}

} // namespace

cGraphics::~cGraphics() { shutdown(); }

tResult cGraphics::init(cWindow* gameWindow)
{
    window = gameWindow;
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    if (window == nullptr) return kResultFail;
    if (failed(setFullscreen(fullscreen))) return kResultFail;
    createServices();
    publishServices();
    initialised = true;
    return kResultOk;
}

tResult cGraphics::setFullscreen(bool wanted)
{
    if (renderDeviceExists() && wanted == fullscreen) return kResultOk;
    fullscreen = wanted;
    setWindowFullscreen(window, fullscreen);
    if (renderDeviceExists()) return kResultOk;
    if (!createDevice()) {
        showError("Direct3D device could not be created.");
        return kResultFail;
    }
    return kResultOk;
}

bool cGraphics::createDevice()
{
    pictureIsShownFrame = false;
    return createRenderDevice(window, kScreenWidth, kScreenHeight);
}

void cGraphics::createServices()
{
    frameTimer = new cTimer();
    worldOffset = new cWorldOffset();
    textures = new cTextureManager(this);
    animations = new cAnimationManager();
    tileMap = new cTileMap(this);
    registerTileMap(tileMap);
    spritePool = new cSpritePool();
    particleEffects = new cParticleEffectManager();
    fonts = new cFontManager(this);
}

void cGraphics::publishServices()
{
    if (gTextures == nullptr) gTextures = textures;
    if (gAnimations == nullptr) gAnimations = animations;
    if (gWorldOffset == nullptr) gWorldOffset = worldOffset;
    gFrameTimer = frameTimer; // the newest device paces the frames
}

void cGraphics::beginFrame(const bool& clear, const tColor& colour)
{
    if (!clear) return;
    recording = true;
    drawnEarly = false;
    currentFrame.start(colour);
}

void cGraphics::drawPendingFrame()
{
    if (!recording || drawnEarly) return;
    currentFrame.replay();
    drawnEarly = true;
}

void drawPendingFrame()
{
    if (gGraphics != nullptr) gGraphics->drawPendingFrame();
}

void cGraphics::drawPictureForReading()
{
    if (recording)
        drawPendingFrame();
    else if (!pictureKeptAfterPresent())
        shownFrame.replay();
}

void drawPictureForReading()
{
    if (gGraphics != nullptr) gGraphics->drawPictureForReading();
}

tResult cGraphics::endFrame(const bool& present)
{
    if (!recording) {
        if (present) presentPicture();
        return renderDeviceExists() ? kResultOk : kResultFail;
    }
    recording = false;
    const bool unchanged = pictureIsShownFrame && !drawnEarly && currentFrame.sameAs(shownFrame) &&
                           textureChangeCount() == shownTextureChanges;
    // Now and then an unchanged frame is shown anyway, so that a window uncovered or resized gets its picture.
    if (unchanged && present && framesNotShown < kMaxFramesNotShown) {
        ++framesNotShown;
        ++unchangedFramesSkipped;
        return renderDeviceExists() ? kResultOk : kResultFail;
    }
    // A picture drawn straight to the window is gone after its present: showing it again means drawing it again.
    if ((!unchanged || !pictureKeptAfterPresent()) && !drawnEarly) currentFrame.replay();
    if (present) presentPicture();
    framesNotShown = 0;
    std::swap(currentFrame, shownFrame);
    // A frame that went to the null backend is not in the picture; the next real one must be drawn.
    pictureIsShownFrame = !nullDrawingInUse();
    shownTextureChanges = textureChangeCount();
    return renderDeviceExists() ? kResultOk : kResultFail;
}

tResult cGraphics::drawQuad(cTexture* texture, const uvRect& uv, const destRect& rect, const tColor& colour,
                            const float& rotation, const bool& flip)
{
    cVertex corners[kQuadCorners];
    buildQuad(uv, rect, colour, rotation, flip, corners);
    if (!reachesPicture([&corners](int i) -> const cVertex& { return corners[i]; }, kQuadCorners)) return kResultOk;
    // Upright with both sides positive: the two triangles would face forward and make exactly this rectangle.
    if (rotation == 0.0f && rect.right > rect.left && rect.bottom > rect.top)
        return drawRectangle(texture, corners[0], corners[2]);
    int indices[kQuadIndices];
    quadIndices(0, indices);
    return drawBatch(texture, corners, kQuadCorners, indices, kQuadIndices);
}

tResult cGraphics::drawBatch(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices,
                             int indexCount)
{
    if (!renderDeviceExists()) return kResultFail;
    visibleIndices.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int corners[] = {a, b, c};
        const auto corner = [&](int k) -> const cVertex& { return vertices[corners[k]]; };
        if (isFrontFacing(vertices[a], vertices[b], vertices[c]) && reachesPicture(corner, 3))
            visibleIndices.insert(visibleIndices.end(), {a, b, c});
    }
    if (visibleIndices.empty()) return kResultOk;
    clampedVertices.assign(vertices, vertices + vertexCount);
    std::for_each(clampedVertices.begin(), clampedVertices.end(), clampTextureCoordinates);
    if (recording) {
        currentFrame.add(texture, clampedVertices.data(), vertexCount, visibleIndices.data(),
                         static_cast<int>(visibleIndices.size()));
        if (!drawnEarly) return kResultOk;
    } else {
        pictureIsShownFrame = false; // drawn outside a frame: the picture is no longer the one last shown
    }
    drawTriangles(texture, clampedVertices.data(), vertexCount, visibleIndices.data(),
                  static_cast<int>(visibleIndices.size()));
    return kResultOk;
}

tResult cGraphics::drawRectangle(cTexture* texture, cVertex topLeft, cVertex bottomRight)
{
    if (!renderDeviceExists()) return kResultFail;
    clampTextureCoordinates(topLeft);
    clampTextureCoordinates(bottomRight);
    if (recording) {
        currentFrame.addRectangle(texture, topLeft, bottomRight);
        if (!drawnEarly) return kResultOk;
    } else {
        pictureIsShownFrame = false; // drawn outside a frame: the picture is no longer the one last shown
    }
    ::drawRectangle(texture, topLeft, bottomRight);
    return kResultOk;
}

namespace {

// Deletes a service this device owns and withdraws it from its published pointer if it is the one published there.
template <typename T>
void release(T*& owned, T*& published)
{
    if (published == owned) published = nullptr;
    delete owned;
    owned = nullptr;
}

template <typename T>
void release(T*& owned)
{
    delete owned;
    owned = nullptr;
}

} // namespace

void cGraphics::shutdown()
{
    release(frameTimer, gFrameTimer);
    release(worldOffset, gWorldOffset);
    release(textures, gTextures);
    release(animations, gAnimations);
    release(tileMap);
    release(spritePool);
    release(particleEffects);
    release(fonts, gFonts);
    clearPictureCache();
    // Last: the services above still release their textures into the device.
    destroyRenderDevice();
    initialised = false;
}
