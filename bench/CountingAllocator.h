#pragma once
// Counts heap allocations for a benchmark program: include it in the program's one source file,
// which then replaces the global operator new / delete with malloc / free plus a count.
// Read AllocationCount() before and after the measured work.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchSupport {

inline std::atomic<int64_t>& AllocationCount() {
    static std::atomic<int64_t> count{0};
    return count;
}

inline void* CountedAllocate(std::size_t size) {
    AllocationCount().fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace BenchSupport

// The replacement pairs are malloc/free underneath; GCC flags the inlined free otherwise.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return BenchSupport::CountedAllocate(size); }
void* operator new[](std::size_t size) { return BenchSupport::CountedAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
