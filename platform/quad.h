// Builds the four corners of a drawn rectangle (triangle-fan order) and decides which triangles show.
#pragma once

#include "platform/dest_rect.h"
#include "platform/uv_rect.h"
#include "platform/vertex.h"

constexpr int kQuadCorners = 4;
constexpr int kQuadIndices = 6; // two triangles: 0 1 2 and 0 2 3

// Corners in the order top-left, top-right, bottom-right, bottom-left of the rectangle, with
// their texture coordinates (mirrored left-right by flip), turned by rotation radians
// counter-clockwise on screen about the rectangle's centre.
void buildQuad(const uvRect& uv, const destRect& rect, tColor colour, float rotation, bool flip,
               cVertex corners[kQuadCorners]);

// True when the triangle runs clockwise on screen (y down); counter-clockwise triangles are culled.
bool isFrontFacing(const cVertex& a, const cVertex& b, const cVertex& c);

// The index pattern of one quad whose first corner sits at firstVertex.
void quadIndices(int firstVertex, int indices[kQuadIndices]);
