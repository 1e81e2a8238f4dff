// Block pool: chunks of ten, freed blocks reused in the order they were freed, bad releases ignored.
#include "level/block_pool.h"
#include "level/hint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kSize = 128;

std::vector<void*> allocateMany(cBlockPool& pool, std::size_t n, std::size_t size = kSize)
{
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < n; ++i) blocks.push_back(pool.allocate(size));
    return blocks;
}

} // namespace

TEST(BlockPoolTest, ChunksOfTenAreAddedOnlyWhenTheFreeListRunsOut)
{
    cBlockPool pool;
    EXPECT_EQ(pool.chunkCount(kSize), 0u);
    std::vector<void*> blocks = allocateMany(pool, kBlocksPerChunk);
    EXPECT_EQ(pool.chunkCount(kSize), 1u);
    EXPECT_EQ(pool.freeCount(kSize), 0u);
    // The signed distance checks two things at once: addresses rise with each allocation, and
    // neighbours lie at least 128 bytes apart, so no two blocks overlap.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_GE(static_cast<std::byte*>(blocks[i]) - static_cast<std::byte*>(blocks[i - 1]),
                  static_cast<std::ptrdiff_t>(kSize));
    // The eleventh block finds the free list empty: a second chunk of ten is added, one block is
    // handed out and nine stay free.
    pool.allocate(kSize);
    EXPECT_EQ(pool.chunkCount(kSize), 2u);
    EXPECT_EQ(pool.freeCount(kSize), kBlocksPerChunk - 1);
}

TEST(BlockPoolTest, FreedBlocksAreReusedInTheOrderTheyWereFreed)
{
    cBlockPool pool;
    // Taking the whole chunk empties the free list, so the three releases below are its only
    // entries. A last-in, first-out list would return 5, 2, 7 instead.
    std::vector<void*> blocks = allocateMany(pool, kBlocksPerChunk);
    pool.release(blocks[7], kSize);
    pool.release(blocks[2], kSize);
    pool.release(blocks[5], kSize);
    EXPECT_EQ(pool.allocate(kSize), blocks[7]);
    EXPECT_EQ(pool.allocate(kSize), blocks[2]);
    EXPECT_EQ(pool.allocate(kSize), blocks[5]);
    EXPECT_EQ(pool.chunkCount(kSize), 1u);
}

TEST(BlockPoolTest, ReleasesOfForeignMisalignedDoubleOrWronglySizedBlocksAreIgnored)
{
    cBlockPool pool;
    std::vector<void*> blocks = allocateMany(pool, kBlocksPerChunk);
    pool.allocate(64); // a second size has its own chunks
    int local = 0;
    pool.release(blocks[3], kSize);
    // This is 1, and the bad releases below must leave it there.
    const std::size_t freeAfterOne = pool.freeCount(kSize);

    pool.release(blocks[3], kSize);                              // already free
    pool.release(static_cast<std::byte*>(blocks[4]) + 8, kSize); // inside a block
    pool.release(&local, kSize);                                 // not from the pool
    pool.release(nullptr, kSize);
    pool.release(blocks[4], 64); // another size's chunks
    pool.release(blocks[4], 32); // a size never asked for
    EXPECT_EQ(pool.freeCount(kSize), freeAfterOne);
    EXPECT_EQ(pool.freeCount(64), kBlocksPerChunk - 1);
    // The last entry goes out and the count drops to 0. A second entry from the double release
    // would hand the same memory to two owners.
    EXPECT_EQ(pool.allocate(kSize), blocks[3]);
    EXPECT_EQ(pool.freeCount(kSize), 0u);
}

TEST(BlockPoolTest, HintsLiveInTheProcessPool)
{
    cHint* first = new cHint(kHintTypeCount, 0.0f, 0.0f);
    const void* firstBlock = first;
    // The pool is shared by the whole process and may already hold free blocks, so later counts
    // are relative to this one.
    const std::size_t freeWithOne = gBlockPool.freeCount(sizeof(cHint));
    EXPECT_GE(gBlockPool.chunkCount(sizeof(cHint)), 1u);
    delete first;
    EXPECT_EQ(gBlockPool.freeCount(sizeof(cHint)), freeWithOne + 1);
    std::vector<cHint*> hints;
    // This makes freeWithOne + 1 hints: with 9 blocks free before the delete, the tenth hint gets
    // firstBlock.
    for (std::size_t i = 0; i <= freeWithOne; ++i) hints.push_back(new cHint(kHintTypeCount, 0.0f, 0.0f));
    EXPECT_EQ(static_cast<const void*>(hints.back()),
              firstBlock); // the freed block comes back after the ones free before it
    for (cHint* hint : hints) delete hint;
}
