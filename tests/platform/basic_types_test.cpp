// Vectors, texture rectangles and the random helpers.
#include "platform/colors.h"
#include "platform/random.h"
#include "platform/uv_rect.h"
#include "platform/vector2.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Vector2, NormalizeAndScale)
{
    cVector2 zero;
    zero.normalize();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    cVector2 v(3.0f, 4.0f);
    const cVector2 unit = v.normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.y, 0.8f);
    const cVector2 doubled = v.scaled(2.0f);
    EXPECT_FLOAT_EQ(doubled.x, 1.2f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
}

TEST(UvRect, ClampsOnlyTheOuterSides)
{
    const uvRect uv = setUvRect(-0.5f, 1.5f, -1.0f, 2.0f);
    EXPECT_EQ(uv.uLeft, 0.0f);
    EXPECT_EQ(uv.uRight, 1.0f);
    EXPECT_EQ(uv.vTop, 0.0f);
    EXPECT_EQ(uv.vBottom, 1.0f);
    const uvRect backwards = setUvRect(1.5f, -0.5f, 0.75f, 0.25f);
    EXPECT_EQ(backwards.uLeft, 1.5f);
    EXPECT_EQ(backwards.uRight, -0.5f);
    EXPECT_EQ(backwards.vTop, 0.75f);
    EXPECT_EQ(backwards.vBottom, 0.25f);
}

TEST(Random, HelpersStayInRangeAndRepeatWithTheSeed)
{
    std::srand(7);
    float units[64];
    for (float& u : units) {
        u = randomUnit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    for (int i = 0; i < 64; ++i) {
        const int r = randomRange(5, -2);
        EXPECT_GE(r, -2);
        EXPECT_LE(r, 2);
    }
    EXPECT_EQ(alphaOf(randomColor()), 0xFF);
    std::srand(7);
    EXPECT_EQ(randomUnit(), units[0]);
}

TEST(Random, ColorDrawsBlueThenGreenThenRed)
{
    std::srand(99);
    const int blue = std::rand() % 256, green = std::rand() % 256, red = std::rand() % 256;
    std::srand(99);
    const tColor colour = randomColor();
    EXPECT_EQ(blueOf(colour), blue);
    EXPECT_EQ(greenOf(colour), green);
    EXPECT_EQ(redOf(colour), red);
}
