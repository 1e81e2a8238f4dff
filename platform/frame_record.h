// One frame's draw commands as cGraphics received them (clear colour, then textured triangles and upright
// rectangles), kept so that a frame identical to the previous one need not be drawn or shown again.
#pragma once

#include "platform/colors.h"
#include "platform/texture.h"
#include "platform/vertex.h"

#include <vector>

class cFrameRecord {
public:
    void start(tColor clearColour);
    void add(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void addRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight);
    // Clears the picture and draws every command into it.
    void replay() const;
    bool sameAs(const cFrameRecord& other) const;

private:
    struct cDrawCall {
        cTexture* texture;
        int firstVertex, vertexCount;
        int firstIndex, indexCount; // no indices: a rectangle from its two corners
        bool operator==(const cDrawCall&) const = default;
    };

    tColor clearColour = colorWhite;
    std::vector<cDrawCall> calls;
    std::vector<cVertex> vertices;
    std::vector<int> indices;
};
