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
    seedRandom(7);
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
    seedRandom(7);
    EXPECT_EQ(randomUnit(), units[0]);
}

// Every recorded run depends on the sequence: it must be the C library's, value for value, for any seed
// (0 seeds as 1 there), long enough to wrap the generator's state many times.
TEST(Random, GivesTheCLibrarySequenceForEverySeed)
{
    for (const unsigned seed : {0u, 1u, 7u, 12345u, 2147483647u, 4294967295u}) {
        std::srand(seed);
        seedRandom(seed);
        int differing = 0;
        for (int i = 0; i < 100000; ++i) differing += nextRandom() != std::rand() ? 1 : 0;
        EXPECT_EQ(differing, 0) << "seed " << seed;
    }
}
