#include "core/utils/UniqueRandomRange.h"

#include <numeric>
#include <string>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Utils {

UniqueRandomRange::UniqueRandomRange(int32_t min, int32_t max) : MIN(min), MAX(max) {
    if (max < 1) {
        Engine::Log::Warning("UniqueRandomRange: a range needs at least one number, got a count of " +
                             Engine::NumberText::FromInt64(max) + "; it gives " + Engine::NumberText::FromInt64(min));
        return;
    }
    _takenIndexes.reserve(Count());
    Reset();
}

void UniqueRandomRange::Reset() {
    // Emptied first: a reset in the middle of a cycle must not list a number twice.
    _takenIndexes.resize(Count());
    std::iota(_takenIndexes.begin(), _takenIndexes.end(), 0);
}

int UniqueRandomRange::TakeRandomIndex() {
    const int position = _random.RangeInt(0, static_cast<int>(_takenIndexes.size()));
    const int index = _takenIndexes[static_cast<size_t>(position)];
    _takenIndexes.erase(_takenIndexes.begin() + position);
    return index;
}

int32_t UniqueRandomRange::GetUniqueRandom() {
    if (Count() == 0) return MIN;
    if (_takenIndexes.empty()) Reset();
    int index = TakeRandomIndex();
    // The first draw stays out of this cycle when it repeats the last number.
    if (!_takenIndexes.empty() && index == _lastIndex) index = TakeRandomIndex();
    _lastIndex = index;
    return static_cast<int32_t>(static_cast<int64_t>(MIN) + index);
}

}  // namespace Tintora::Core::Utils
