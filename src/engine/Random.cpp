#include "engine/Random.h"

#include <algorithm>
#include <bit>
#include <random>

#include "engine/RunContext.h"

namespace Engine {
namespace {

// 2^24 - 1: Value() divides a 24-bit draw by it, so both 0 and 1 are reachable exactly.
constexpr uint32_t ValueSteps = 0x00FF'FFFF;
constexpr int ValueShift = 8;

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E37'79B9'7F4A'7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

// The generator shared by the run (seeded from the device when the run first uses it).
struct RandomState {
    Random shared;
};

RandomState& RandomStateData() { return RunContext::Current().State<RandomState>(); }

}  // namespace

Random::Random() {
    std::random_device device;
    InitState(device());
}

Random::Random(uint32_t seed) { InitState(seed); }

void Random::InitState(uint32_t seed) {
    uint64_t mix = seed;
    const uint64_t first = SplitMix64(mix);
    const uint64_t second = SplitMix64(mix);
    _state = {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(second),
              static_cast<uint32_t>(second >> 32)};
    if (_state == std::array<uint32_t, 4>{}) _state[0] = 1;  // the one state xoshiro cannot leave
}

uint32_t Random::NextUInt32() {
    const uint32_t result = std::rotl(_state[1] * 5, 7) * 9;
    const uint32_t shifted = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 11);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextUInt32() >> ValueShift) / static_cast<float>(ValueSteps);
}

float Random::RangeFloat(float min, float max) {
    const float t = Value();
    // The two-sided blend cannot overflow for far-apart ends; the clamp keeps rounding inside.
    const float value = min * (1.0f - t) + max * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto range = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: an unbiased draw in [0, range).
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

Random& Random::Shared() { return RandomStateData().shared; }

}  // namespace Engine
