#pragma once
// Draws the numbers MIN, MIN + 1, ..., MIN + MAX - 1 (MAX is a count) in random order, each once
// per cycle; a new cycle starts when all were drawn, and the same number never comes twice in a
// row while the range holds two or more. A range of one gives MIN every time; a count below 1 is
// no range at all: it is logged once at creation and GetUniqueRandom gives MIN.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Random.h"

namespace Tintora::Core::Utils {

class UniqueRandomRange final {
public:
    UniqueRandomRange(int32_t min, int32_t max);

    // Starts a new cycle: every number may be drawn again.
    void Reset();
    // Draws repeat for the same seed from here on.
    void SetupSeed(uint32_t seed) { _random.InitState(seed); }
    int32_t GetUniqueRandom();

    int32_t Min() const { return MIN; }
    int32_t Max() const { return MAX; }

private:
    int TakeRandomIndex();
    // How many numbers the range holds; 0 for a count below 1.
    size_t Count() const { return MAX < 1 ? 0 : static_cast<size_t>(MAX); }

    int32_t MIN;
    int32_t MAX;
    // Offsets from MIN still to be drawn this cycle.
    std::vector<int> _takenIndexes;
    int _lastIndex = -1;
    Engine::Random _random;
};

}  // namespace Tintora::Core::Utils
