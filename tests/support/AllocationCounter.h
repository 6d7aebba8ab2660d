#pragma once
// Counts the heap allocations (malloc, new, and those inside C libraries) made on the calling
// thread while a counter lives, for tests of paths that must not allocate. The count comes
// from the sanitizer's allocator hooks, so it works in the sanitizer (Debug) build only;
// elsewhere IsSupported() is false and tests should skip.

#include <cstddef>
#include <optional>

namespace TestSupport {

// Bytes the process's heap has handed out and not yet had back (every thread, C libraries
// included), from the sanitizer's allocator; nothing outside the sanitizer build.
std::optional<size_t> HeapBytesInUse();

class ScopedAllocationCounter final {
public:
    static bool IsSupported();

    ScopedAllocationCounter();
    ~ScopedAllocationCounter();
    ScopedAllocationCounter(const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator=(const ScopedAllocationCounter&) = delete;

    size_t Count() const { return _count; }

private:
    size_t _count = 0;
    size_t* _previous = nullptr;
};

}  // namespace TestSupport
