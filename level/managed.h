// Gives T class-specific allocation from the process-wide block pool instead of the general heap.
// No data members and no virtual operations, so as a base it takes no storage.
#pragma once

#include "level/block_pool.h"

#include <cstddef>

template <class T>
class cManaged {
public:
    static void* operator new(std::size_t size) { return gBlockPool.allocate(size); }
    static void operator delete(void* block, std::size_t size) { gBlockPool.release(block, size); }
};
