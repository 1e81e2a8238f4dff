// Quad corner, texture coordinate, rotation and culling rules of the drawing primitive.
// The half-pixel shift of the original renderer only mapped texels onto pixels; here pixel
// centres already line up, so corners sit on the integer edges.
#include "platform/quad.h"

#include <cmath>

namespace {

void rotateAbout(cVertex& corner, float centreX, float centreY, float cosine, float sine)
{
    const float dx = corner.x - centreX;
    const float dy = corner.y - centreY;
    corner.x = centreX + dx * cosine + dy * sine;
    corner.y = centreY - dx * sine + dy * cosine;
}

} // namespace

void buildQuad(const uvRect& uv, const destRect& rect, tColor colour, float rotation, bool flip,
               cVertex corners[kQuadCorners])
{
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const float right = static_cast<float>(rect.right);
    const float bottom = static_cast<float>(rect.bottom);
    const float uFirst = flip ? uv.uRight : uv.uLeft;
    const float uSecond = flip ? uv.uLeft : uv.uRight;

    corners[0] = {left, top, colour, uFirst, uv.vTop};
    corners[1] = {right, top, colour, uSecond, uv.vTop};
    corners[2] = {right, bottom, colour, uSecond, uv.vBottom};
    corners[3] = {left, bottom, colour, uFirst, uv.vBottom};

    if (rotation == 0.0f) return;
    const float centreX = static_cast<float>(rect.left + rect.right) * 0.5f;
    const float centreY = static_cast<float>(rect.top + rect.bottom) * 0.5f;
    const float cosine = std::cos(rotation);
    const float sine = std::sin(rotation);
    for (int i = 0; i < kQuadCorners; ++i) rotateAbout(corners[i], centreX, centreY, cosine, sine);
}

bool isFrontFacing(const cVertex& a, const cVertex& b, const cVertex& c)
{
    // With y pointing down, a positive cross product means clockwise as seen on screen.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross > 0.0f;
}

void quadIndices(int firstVertex, int indices[kQuadIndices])
{
    const int pattern[kQuadIndices] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < kQuadIndices; ++i) indices[i] = firstVertex + pattern[i];
}
