// The graphics device: an 800 x 600 picture, framed by beginFrame/endFrame, and one primitive,
// a textured, tinted, optionally rotated and mirrored rectangle. Owns the rendering services.
#pragma once

#include "platform/colors.h"
#include "platform/dest_rect.h"
#include "platform/frame_record.h"
#include "platform/quad.h"
#include "platform/result.h"
#include "platform/screen_size.h"
#include "platform/texture.h"
#include "platform/uv_rect.h"
#include "platform/vertex.h"
#include "platform/world_offset.h"

#include <vector>

struct cWindow;
class cTimer;
class cTextureManager;
class cAnimationManager;
class cTileMap;
class cSpritePool;
class cParticleEffectManager;
class cFontManager;

class cGraphics {
public:
    cWindow* window = nullptr;
    bool initialised = false;
    bool fullscreen = true;
    cTimer* frameTimer = nullptr;
    cWorldOffset* worldOffset = nullptr;
    cTextureManager* textures = nullptr;
    cAnimationManager* animations = nullptr;
    cTileMap* tileMap = nullptr;
    cSpritePool* spritePool = nullptr;
    cParticleEffectManager* particleEffects = nullptr;
    cFontManager* fonts = nullptr;
    unsigned long unchangedFramesSkipped = 0; // frames neither drawn nor presented: the same as the one shown

    cGraphics() = default;
    cGraphics(const cGraphics&) = delete;
    cGraphics& operator=(const cGraphics&) = delete;
    ~cGraphics();

    tResult init(cWindow* window);
    // Switching drops every loaded texture but entry 0; whoever switches reloads its pictures.
    tResult setFullscreen(bool wanted);
    void beginFrame(const bool& clear, const tColor& colour);
    tResult endFrame(const bool& present);
    // texture may be null: a flat quad in colour. A quad that runs counter-clockwise is not drawn. An unturned one
    // is copied as a rectangle, a turned one rasterised as triangles.
    tResult drawQuad(cTexture* texture, const uvRect& uv, const destRect& rect, const tColor& colour,
                     const float& rotation, const bool& flip);
    // Quads given as vertices and index triples (six per quad), drawn in one call after culling.
    tResult drawBatch(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void shutdown();
    // Draws what the frame in progress has recorded so far, for a reader of the picture or before a texture goes.
    void drawPendingFrame();
    // Makes the picture readable: the frame in progress so far or, when the last frame went straight to the
    // window and is gone with its present, that frame once more.
    void drawPictureForReading();
    // The commands of the frame last shown, for a benchmark that replays the game's drawing without the game.
    const cFrameRecord& lastShownFrame() const { return shownFrame; }

private:
    // A frame is recorded from its clearing beginFrame and drawn at endFrame, unless it has the same commands as
    // the frame shown before it and no texture changed since: then it is neither drawn nor presented again.
    cFrameRecord currentFrame;
    cFrameRecord shownFrame;
    bool recording = false;
    bool drawnEarly = false; // the recorded commands already went to the picture
    bool pictureIsShownFrame = false;
    unsigned long shownTextureChanges = 0;
    int framesNotShown = 0;

    // Reused by drawBatch, so drawing does not allocate once the largest batch has been seen.
    std::vector<int> visibleIndices;
    std::vector<cVertex> clampedVertices;

    tResult drawRectangle(cTexture* texture, cVertex topLeft, cVertex bottomRight);
    bool createDevice();
    void createServices();
    void publishServices();
};

extern cGraphics* gGraphics;

// gGraphics->drawPendingFrame() when there is a graphics object.
void drawPendingFrame();
// gGraphics->drawPictureForReading() when there is a graphics object.
void drawPictureForReading();
extern cTimer* gFrameTimer; // the frame timer, published by cGraphics::init
