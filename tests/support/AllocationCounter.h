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

    size_t Count() const { return _tally.count; }
    // The largest single allocation among them, in bytes (0 when none).
    size_t LargestBytes() const { return _tally.largest; }

    // What the allocator hook adds to: plain data, so that it can be written from inside the
    // allocator without allocating.
    struct Tally {
        size_t count = 0;
        size_t largest = 0;
    };

private:
    Tally _tally;
    Tally* _previous = nullptr;
};

}  // namespace TestSupport
