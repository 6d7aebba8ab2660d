#pragma once
// How the process's heap hands memory back to the system, and how much it holds.

#include <cstddef>

namespace Engine {

// Blocks of LargeBlockBytes or more are mapped for themselves and unmapped when freed, always.
// glibc's allocator otherwise raises that threshold to the largest block freed so far (up to
// 32 MiB): once a decoded picture has gone, every later block of up to its size comes from the
// heap, and what is freed there stays resident in the middle of it, tens of megabytes after a
// lobby's previews and a picture have come and gone. Elsewhere it does nothing.
void ReturnLargeBlocksToTheSystem();

// The bytes of memory the process holds resident (what the engine has reserved, all told); 0 where
// the system does not say.
size_t ResidentMemoryBytes();

}  // namespace Engine
