#include "engine/ProcessMemory.h"

#include <cstddef>  // first: it tells whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

// Above a frame's small buffers, below a preview's pixels (a 256 x 256 preview is 256 KiB).
constexpr size_t LargeBlockBytes = size_t{256} * 1024;

}  // namespace

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
#endif
}

}  // namespace Engine
