/*
 * Wraps on the read, not on the step: with 1..3 the counter holds 4 after giving 3, and the next
 * read gives 1.
 */
#include "core/utils/LoopInt.h"

namespace Tintora::Core::Utils {

LoopInt::LoopInt(int32_t min, int32_t max) : MIN(min), MAX(max), _counter(0) {
    if (min > 0) {
        _counter = min;
    } else if (max < 0) {
        _counter = max;
    }
}

int32_t LoopInt::Value() {
    int64_t value = _counter;
    if (value > MAX) value = MIN;
    _counter = value + 1;
    return static_cast<int32_t>(value);
}

}  // namespace Tintora::Core::Utils
