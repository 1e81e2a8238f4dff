// Texture edge cut: each triangle is clipped as a polygon against u <= 1, then v <= 1, and laid out again as a fan.
#include "platform/texture_edge.h"

#include <cmath>

namespace {

// Cuts triangles down to the part whose scaled texture coordinates do not pass 1. cutAtTextureEdge
// sends each triangle through cutAt once for u and once for v, and cutAt has between make the new
// corners. Each cut adds at most one corner to a convex shape, so 3 become at most 5.
constexpr int kMostCorners = 5; // a triangle cut by two lines

struct cPolygon {
    cVertex corners[kMostCorners];
    int count = 0;
};

// Each 8-bit channel is blended by itself and rounded: halfway from 0 to 255 is 127.5, stored as
// 128.
std::uint8_t blendChannel(tColor a, tColor b, int shift, float t)
{
    const float from = static_cast<float>((a >> shift) & 0xFFu), to = static_cast<float>((b >> shift) & 0xFFu);
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

cVertex between(const cVertex& a, const cVertex& b, float t)
{
    tColor colour = 0;
    for (int shift = 0; shift < 32; shift += 8) colour |= tColor{blendChannel(a.colour, b.colour, shift, t)} << shift;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, colour, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Keeps the part where coordinate(corner) <= 1.
template <typename Coordinate>
cPolygon cutAt(const cPolygon& polygon, Coordinate coordinate)
{
    cPolygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const cVertex& from = polygon.corners[i];
        const cVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float a = coordinate(from), b = coordinate(to);
        if (a <= 1.0f) kept.corners[kept.count++] = from;
        // One end is at most 1 and the other above it, so the divisor cannot be zero. From 0.5 to
        // 2.5 the crossing lies at t = 0.25.
        if ((a <= 1.0f) != (b <= 1.0f)) kept.corners[kept.count++] = between(from, to, (1.0f - a) / (b - a));
    }
    return kept;
}

} // namespace

void cutAtTextureEdge(const cVertex* vertices, const int* indices, int indexCount, float scaleU, float scaleV,
                      std::vector<cVertex>& out)
{
    out.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        cPolygon triangle;
        for (int corner = 0; corner < 3; ++corner) {
            cVertex vertex = vertices[indices[i + corner]];
            vertex.u *= scaleU;
            vertex.v *= scaleV;
            triangle.corners[triangle.count++] = vertex;
        }
        const cPolygon kept =
            cutAt(cutAt(triangle, [](const cVertex& v) { return v.u; }), [](const cVertex& v) { return v.v; });
        // Five corners give three triangles, all sharing corner 0; a triangle wholly past the edge
        // leaves no corners and adds nothing.
        for (int corner = 1; corner + 1 < kept.count; ++corner)
            out.insert(out.end(), {kept.corners[0], kept.corners[corner], kept.corners[corner + 1]});
    }
}
