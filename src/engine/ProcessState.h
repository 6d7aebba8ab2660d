#pragma once
// Kernel-internal: the only process-wide state of the engine kernel, in one struct behind one
// accessor: the registry of live objects, the object pool and the current loop.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Engine {

class Object;
class Loop;

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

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

struct KernelProcessState {
    std::vector<ObjectSlot> slots;
    uint32_t freeHead = UINT32_MAX;
    size_t liveCount = 0;
    PoolState pool;
    Loop* currentLoop = nullptr;
};

KernelProcessState& KernelProcess();

}  // namespace Engine
