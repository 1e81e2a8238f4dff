// Quad corners, texture coordinates, rotation and culling, checked on the vertices.
#include "platform/quad.h"

#include <gtest/gtest.h>

namespace {

constexpr destRect kRect = {10, 20, 50, 40}; // 40 x 20, centre (30, 30)
// The order is left u, right u, top v, bottom v. These fractions are exact in binary, so the
// corners can be compared with plain equality.
const uvRect kUv = {0.25f, 0.75f, 0.125f, 0.5f};

struct cCornerCase {
    float x, y, u, v;
};

// Positions get a small tolerance because rotation brings rounding. Texture coordinates are only
// handed from corner to corner, so they must match exactly.
void expectCorners(const cVertex* corners, const cCornerCase (&expected)[4])
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f);
        EXPECT_EQ(corners[i].u, expected[i].u);
        EXPECT_EQ(corners[i].v, expected[i].v);
    }
}

} // namespace

TEST(Quad, CornersRunClockwiseFromTopLeftWithTheirTextureCorners)
{
    cVertex corners[kQuadCorners];
    buildQuad(kUv, kRect, 0x80112233, 0.0f, false, corners);
    expectCorners(corners,
                  {{10, 20, 0.25f, 0.125f}, {50, 20, 0.75f, 0.125f}, {50, 40, 0.75f, 0.5f}, {10, 40, 0.25f, 0.5f}});
    for (const cVertex& corner : corners) EXPECT_EQ(corner.colour, 0x80112233u);
}

TEST(Quad, FlipSwapsTheHorizontalTextureCoordinatesOnly)
{
    cVertex corners[kQuadCorners];
    buildQuad(kUv, kRect, colorWhite, 0.0f, true, corners);
    expectCorners(corners,
                  {{10, 20, 0.75f, 0.125f}, {50, 20, 0.25f, 0.125f}, {50, 40, 0.25f, 0.5f}, {10, 40, 0.75f, 0.5f}});
}

TEST(Quad, PositiveRotationTurnsCounterClockwiseOnScreenAboutTheCentre)
{
    cVertex corners[kQuadCorners];
    // The top-left corner (10, 20) lies (-20, -10) from the centre (30, 30). A quarter turn makes
    // that (-10, 20), so it lands on (20, 50) and still carries its own texture corner.
    buildQuad(kUv, kRect, colorWhite, pi / 2.0f, false, corners);
    // Offset (dx, dy) from the centre goes to (dy, -dx): the top-left corner ends bottom-left.
    expectCorners(corners,
                  {{20, 50, 0.25f, 0.125f}, {20, 10, 0.75f, 0.125f}, {40, 10, 0.75f, 0.5f}, {40, 50, 0.25f, 0.5f}});
}

TEST(Quad, FlippedAndRotatedTurnsAboutTheSameCentre)
{
    cVertex plain[kQuadCorners], mirrored[kQuadCorners];
    buildQuad(kUv, kRect, colorWhite, 0.7f, false, plain);
    buildQuad(kUv, kRect, colorWhite, 0.7f, true, mirrored);
    for (int i = 0; i < kQuadCorners; ++i) {
        EXPECT_FLOAT_EQ(plain[i].x, mirrored[i].x);
        EXPECT_FLOAT_EQ(plain[i].y, mirrored[i].y);
        // Corners 0 and 1 share the top edge, 2 and 3 the bottom one. The index swaps within each
        // pair (0 with 1, 2 with 3), since a flip exchanges left and right u and moves no corner.
        EXPECT_EQ(plain[i].u, mirrored[(i % 2 == 0) ? i + 1 : i - 1].u);
    }
}

TEST(Quad, CullingKeepsClockwiseAndDropsMirroredRectangles)
{
    struct cCullCase {
        destRect rect;
        float rotation;
        bool visible;
    };
    // clang-format off
    const cCullCase cases[] = {
        {{0, 0, 10, 10}, 0.0f, true},
        {{0, 0, 10, 10}, 2.5f, true},   // any rotation keeps the winding
        {{10, 0, 0, 10}, 0.0f, false},  // right left of left
        {{0, 10, 10, 0}, 0.0f, false},  // bottom above top
        {{10, 10, 0, 0}, 0.0f, true},   // both mirrored: turned half round, still clockwise
        {{0, 0, 0, 10}, 0.0f, false},   // no area
    };
    // clang-format on
    for (const cCullCase& test : cases) {
        cVertex c[kQuadCorners];
        // The texture coordinates play no part in the winding, so an empty uvRect will do.
        buildQuad(uvRect{}, test.rect, colorWhite, test.rotation, false, c);
        // The quad splits along the diagonal from corner 0 to corner 2, and both triangles must
        // agree, or half of it would vanish.
        EXPECT_EQ(isFrontFacing(c[0], c[1], c[2]), test.visible) << test.rect.left << "," << test.rect.right;
        EXPECT_EQ(isFrontFacing(c[0], c[2], c[3]), test.visible);
    }
}
