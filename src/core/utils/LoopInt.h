#pragma once
// Cycles through the numbers MIN..MAX: each read of Value() gives the next one and starts again
// at MIN after MAX. A value type: copies count on their own.

#include <cstdint>

namespace Tintora::Core::Utils {

struct LoopInt {
    // The counter starts at 0 clamped into [min, max] (min when min > 0, max when max < 0).
    LoopInt(int32_t min, int32_t max);

    // The next number; MIN again once the counter has passed MAX.
    int32_t Value();
    // The next Value() gives MIN.
    void Reset() { _counter = MIN; }

    int32_t MIN;
    int32_t MAX;

private:
    // The next value to give; one past the largest int once that was given.
    int64_t _counter;
};

}  // namespace Tintora::Core::Utils
