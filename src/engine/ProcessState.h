#pragma once
// Kernel-internal: the only process-wide state of the engine kernel, in one struct behind one
// accessor: the registry of live objects and the current loop.

#include <cstdint>
#include <vector>

namespace Engine {

class Object;
class Loop;

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct KernelProcessState {
    std::vector<ObjectSlot> slots;
    uint32_t freeHead = UINT32_MAX;
    size_t liveCount = 0;
    Loop* currentLoop = nullptr;
};

KernelProcessState& KernelProcess();

}  // namespace Engine
