// Block pool bookkeeping. A chunk is one heap allocation: its link to the next chunk, then its blocks.
#include "level/block_pool.h"

#include <cstdint>
#include <new>

// Hands out blocks from a list kept per requested size and takes heap memory ten blocks at a time.
// allocate takes the front of a size's free list and calls addChunk when that list is empty;
// release checks the address against the chunks and the free list, then appends the block at the
// back. The link lives inside the free block, so releasing a block overwrites its first bytes. The
// size given to release must be the one given to allocate, because it picks the list.
cBlockPool gBlockPool;

namespace {

constexpr std::size_t kBlockAlignment = alignof(std::max_align_t);

// Integer division drops the remainder: with a step of 16, 20 becomes 35 / 16 * 16 = 32, while 32
// stays 32.
std::size_t roundUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

// Blocks start one aligned header after the chunk's own start.
constexpr std::size_t kChunkHeaderBytes = kBlockAlignment;

} // namespace

// Frees the chunks even if some of their blocks are still in use, and runs no destructors for
// objects in them.
cBlockPool::~cBlockPool()
{
    for (auto& [size, pool] : pools) {
        while (pool.chunks != nullptr) {
            // The link is stored in the chunk itself, so it has to be read before the chunk is
            // freed.
            cChunk* next = pool.chunks->next;
            ::operator delete(pool.chunks, std::align_val_t(kBlockAlignment));
            pool.chunks = next;
        }
    }
}

void* cBlockPool::allocate(std::size_t size)
{
    cSizePool& pool = pools[size];
    // A new map entry has blockSize 0, so the size is worked out once, on first use. Small
    // requests are raised so that the block can hold a free-list link.
    if (pool.blockSize == 0)
        pool.blockSize = roundUp(size < sizeof(cFreeBlock) ? sizeof(cFreeBlock) : size, kBlockAlignment);
    if (pool.freeFront == nullptr) addChunk(pool);
    cFreeBlock* block = pool.freeFront;
    pool.freeFront = block->next;
    // The back must be cleared with the front; otherwise appendFree would hang the next freed
    // block on one already handed out and the list would still look empty.
    if (pool.freeFront == nullptr) pool.freeBack = nullptr;
    return block;
}

void cBlockPool::release(void* block, std::size_t size)
{
    // find, unlike the [] in allocate, adds no entry for a size that was never requested.
    auto found = pools.find(size);
    if (block == nullptr || found == pools.end()) return;
    cSizePool& pool = found->second;
    if (!isBlockStart(pool, block) || isFree(pool, block)) return;
    appendFree(pool, block);
}

std::size_t cBlockPool::chunkCount(std::size_t size) const
{
    auto found = pools.find(size);
    std::size_t count = 0;
    if (found != pools.end()) {
        for (const cChunk* chunk = found->second.chunks; chunk != nullptr; chunk = chunk->next) ++count;
    }
    return count;
}

std::size_t cBlockPool::freeCount(std::size_t size) const
{
    auto found = pools.find(size);
    std::size_t count = 0;
    if (found != pools.end()) {
        for (const cFreeBlock* block = found->second.freeFront; block != nullptr; block = block->next) ++count;
    }
    return count;
}

void cBlockPool::addChunk(cSizePool& pool)
{
    const std::size_t bytes = kChunkHeaderBytes + pool.blockSize * kBlocksPerChunk;
    auto* chunk = static_cast<cChunk*>(::operator new(bytes, std::align_val_t(kBlockAlignment)));
    chunk->next = pool.chunks;
    pool.chunks = chunk;
    // The chunk is aligned and the header is one alignment step long, so the first block is
    // aligned, and the rounded block size keeps the others so.
    auto* first = reinterpret_cast<std::byte*>(chunk) + kChunkHeaderBytes;
    for (std::size_t i = 0; i < kBlocksPerChunk; ++i) appendFree(pool, first + i * pool.blockSize);
}

void cBlockPool::appendFree(cSizePool& pool, void* block)
{
    auto* link = static_cast<cFreeBlock*>(block);
    link->next = nullptr;
    if (pool.freeBack != nullptr)
        pool.freeBack->next = link;
    else
        pool.freeFront = link;
    pool.freeBack = link;
}

bool cBlockPool::isBlockStart(const cSizePool& pool, const void* address)
{
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    for (const cChunk* chunk = pool.chunks; chunk != nullptr; chunk = chunk->next) {
        const auto first = reinterpret_cast<std::uintptr_t>(chunk) + kChunkHeaderBytes;
        const std::uintptr_t end = first + pool.blockSize * kBlocksPerChunk;
        // Chunks do not overlap, so the one that contains the address settles the answer: with
        // 48-byte blocks an offset of 96 is a start and 100 is not.
        if (target >= first && target < end) return (target - first) % pool.blockSize == 0;
    }
    return false;
}

bool cBlockPool::isFree(const cSizePool& pool, const void* address)
{
    for (const cFreeBlock* block = pool.freeFront; block != nullptr; block = block->next) {
        if (block == address) return true;
    }
    return false;
}
