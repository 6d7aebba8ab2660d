#pragma once
// Kernel-internal: the object pool, the engine kernel's one piece of process-wide state. It is an
// allocator like the heap, holding no state of a run (the registry of live objects and the current
// loop are the run's: see RunContext.h), so it outlives runs and serves all of them.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Engine {

inline constexpr size_t PoolGranularity = 16;
inline constexpr size_t PoolMaxBlockBytes = 512;
inline constexpr size_t PoolClassCount = PoolMaxBlockBytes / PoolGranularity;
inline constexpr size_t PoolSlabBytes = 64 * 1024;
inline constexpr size_t PoolSlabAlignment = 64;

struct PoolFreeBlock {
    PoolFreeBlock* next;
};

struct PoolCursor {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct PoolState {
    PoolFreeBlock* freeLists[PoolClassCount] = {};
    PoolCursor cursors[PoolClassCount] = {};
    std::vector<std::byte*> slabs;

    PoolState() = default;
    PoolState(const PoolState&) = delete;
    PoolState& operator=(const PoolState&) = delete;
    ~PoolState() {
        for (std::byte* slab : slabs) ::operator delete(slab, std::align_val_t(PoolSlabAlignment));
    }
};

PoolState& ProcessObjectPool();

}  // namespace Engine
