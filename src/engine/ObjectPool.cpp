/*
 * Serves small blocks from free lists and slabs, one set per size class, and leaves other sizes to
 * the global allocator. A request takes a freed block first, then the next piece of the current
 * slab, then a new slab.
 */
#include "engine/ObjectPool.h"

#include <new>

#include "engine/ProcessState.h"

namespace Engine::ObjectPool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

// Rounds up to whole granules, counted from 0: with granularity G, sizes 1 to G give 0 and G + 1
// gives 1. Size 0 would wrap around, so callers rule it out first.
size_t ClassOf(size_t size) { return (size + PoolGranularity - 1) / PoolGranularity - 1; }

}  // namespace

PoolState& ProcessObjectPool() {
    static PoolState pool;
    return pool;
}

void* Allocate(std::size_t size) {
    if (!Pooled || size == 0 || size > PoolMaxBlockBytes) return ::operator new(size);
    PoolState& pool = ProcessObjectPool();
    const size_t sizeClass = ClassOf(size);
    if (PoolFreeBlock* block = pool.freeLists[sizeClass]) {
        pool.freeLists[sizeClass] = block->next;
        return block;
    }
    const size_t blockBytes = (sizeClass + 1) * PoolGranularity;
    PoolCursor& cursor = pool.cursors[sizeClass];
    if (!cursor.next || cursor.next + blockBytes > cursor.end) {
        auto* slab = static_cast<std::byte*>(::operator new(PoolSlabBytes, std::align_val_t(PoolSlabAlignment)));
        pool.slabs.push_back(slab);
        cursor.next = slab;
        cursor.end = slab + PoolSlabBytes;
    }
    void* block = cursor.next;
    cursor.next += blockBytes;
    return block;
}

void Release(void* block, std::size_t size) {
    if (!block) return;
    // Must be the same test as in Allocate, and size the one allocated with, or the block goes to
    // the wrong allocator or list.
    if (!Pooled || size == 0 || size > PoolMaxBlockBytes) {
        ::operator delete(block);
        return;
    }
    PoolState& pool = ProcessObjectPool();
    const size_t sizeClass = ClassOf(size);
    auto* freed = static_cast<PoolFreeBlock*>(block);
    freed->next = pool.freeLists[sizeClass];
    pool.freeLists[sizeClass] = freed;
}

}  // namespace Engine::ObjectPool
