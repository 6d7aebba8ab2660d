#include "engine/ProcessMemory.h"

#include <cstddef>  // first: it tells whether the C library is glibc

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <unistd.h>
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

size_t ResidentMemoryBytes() {
#if defined(__linux__)
    // The second number of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    size_t totalPages = 0;
    size_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * static_cast<size_t>(pageSize) : 0;
#else
    return 0;
#endif
}

}  // namespace Engine
