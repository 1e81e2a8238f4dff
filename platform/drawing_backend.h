// Where a frame's drawing goes once the graphics device has culled it: the SDL backend rasterises it
// into the picture; the null backend drops it, for runs nobody looks at.
#pragma once

#include "platform/colors.h"
#include "platform/texture.h"
#include "platform/vertex.h"

class cDrawingBackend {
public:
    virtual ~cDrawingBackend() = default;
    virtual void clear(tColor colour) = 0;
    virtual void drawTriangles(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    // An upright rectangle in one colour, given by its top-left and bottom-right corners; a top-left u or v past the
    // bottom-right one mirrors the picture that way.
    virtual void drawRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight) = 0;
    virtual void present() = 0;
};
