/*
 * Routes the address sanitizer's malloc hook, installed once per process, to a per-thread pointer,
 * so an allocation is added to the tally of the innermost live counter on its own thread. A
 * counter saves the pointer it replaces and puts it back when destroyed, so nested counters must
 * end in reverse order on the thread that made them. Without the hooks nothing is counted.
 */
#include "support/AllocationCounter.h"

#if defined(__SANITIZE_ADDRESS__)
#define TINTORA_HAS_ALLOCATOR_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINTORA_HAS_ALLOCATOR_HOOKS 1
#endif
#endif

#ifdef TINTORA_HAS_ALLOCATOR_HOOKS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace TestSupport {
namespace {

// The counter of the calling thread, if one is active.
thread_local ScopedAllocationCounter::Tally* activeCounter = nullptr;

#ifdef TINTORA_HAS_ALLOCATOR_HOOKS
void OnAllocation(const volatile void*, size_t bytes) {
    if (!activeCounter) return;
    ++activeCounter->count;
    if (bytes > activeCounter->largest) activeCounter->largest = bytes;
}

void OnFree(const volatile void*) {}

bool InstallHooksOnce() {
    // The sanitizer keeps a handful of hook slots that cannot be freed: install one for good.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnAllocation, &OnFree) != 0;
    return installed;
}
#else
bool InstallHooksOnce() { return false; }
#endif

}  // namespace

std::optional<size_t> HeapBytesInUse() {
#ifdef TINTORA_HAS_ALLOCATOR_HOOKS
    return __sanitizer_get_current_allocated_bytes();
#else
    return std::nullopt;
#endif
}

bool ScopedAllocationCounter::IsSupported() { return InstallHooksOnce(); }

// Allocations made while an inner counter lives stay out of the outer tally: only the pointer is
// restored, no sums are passed up.
ScopedAllocationCounter::ScopedAllocationCounter() : _previous(activeCounter) {
    InstallHooksOnce();
    activeCounter = &_tally;
}

ScopedAllocationCounter::~ScopedAllocationCounter() { activeCounter = _previous; }

}  // namespace TestSupport
