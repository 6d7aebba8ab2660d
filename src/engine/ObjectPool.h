#pragma once
// Kernel-internal: where components and routine frames live. Small blocks come from slabs kept
// per size class, so the components a frame pass walks sit next to each other in memory rather
// than scattered among the objects and strings made with them; freed blocks are reused. Blocks
// of a multiple of 64 bytes start on a cache line. Main thread only. Under AddressSanitizer the
// pool hands every request to the global allocator so use-after-free stays detectable.

#include <cstddef>

namespace Engine::ObjectPool {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size);

}  // namespace Engine::ObjectPool
