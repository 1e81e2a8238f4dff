// Fixed-size block pool: per block size a chain of chunks of ten blocks and a free list through the free
// blocks. Freed blocks are reused in the order they were freed; chunks return to the heap only with the pool.
#pragma once

#include <cstddef>
#include <map>

constexpr std::size_t kBlocksPerChunk = 10;

class cBlockPool {
public:
    cBlockPool() = default;
    ~cBlockPool();
    cBlockPool(const cBlockPool&) = delete;
    cBlockPool& operator=(const cBlockPool&) = delete;

    void* allocate(std::size_t size);
    // Ignores an address that is not the start of a block of that size, and a block already free.
    void release(void* block, std::size_t size);

    std::size_t chunkCount(std::size_t size) const;
    std::size_t freeCount(std::size_t size) const;

private:
    struct cFreeBlock {
        cFreeBlock* next;
    };
    struct cChunk {
        cChunk* next;
    };
    struct cSizePool {
        std::size_t blockSize = 0; // bytes, at least one free-list link, aligned
        cChunk* chunks = nullptr;
        cFreeBlock* freeFront = nullptr;
        cFreeBlock* freeBack = nullptr;
    };

    static void addChunk(cSizePool& pool);
    static void appendFree(cSizePool& pool, void* block);
    static bool isBlockStart(const cSizePool& pool, const void* address);
    static bool isFree(const cSizePool& pool, const void* address);

    std::map<std::size_t, cSizePool> pools; // by requested size
};

extern cBlockPool gBlockPool;
