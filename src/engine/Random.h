#pragma once
// A seedable pseudo-random generator that gives the same numbers for a seed on every platform:
// xoshiro128** (Blackman and Vigna) with its four state words filled by splitmix64 from the
// seed. Not for secrets (Guid and Hash use OpenSSL for that).
//
// Value() is in [0, 1] with both ends possible (24-bit steps), RangeFloat(min, max) in
// [min, max] inclusive, RangeInt(min, maxExclusive) in [min, maxExclusive) without modulo bias,
// and min itself when maxExclusive <= min.
//
// Random::Shared() is the one instance the game draws from by default (seeded from the OS at
// first use; InitState makes it repeatable); it is for the main thread. Other instances are
// independent of it and of each other.

#include <array>
#include <cstdint>

namespace Engine {

class Random final {
public:
    // Seeded from the operating system's entropy.
    Random();
    explicit Random(uint32_t seed);

    void InitState(uint32_t seed);

    uint32_t NextUInt32();
    float Value();
    float RangeFloat(float min, float max);
    int RangeInt(int min, int maxExclusive);

    static Random& Shared();

private:
    std::array<uint32_t, 4> _state{};
};

}  // namespace Engine
