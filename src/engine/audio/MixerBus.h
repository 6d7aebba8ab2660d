#pragma once
// The gains of the mixer's groups as the mixing sees them: one atomic per group, written by the
// main thread (AudioMixer publishes every change) and read by the audio callback while it mixes,
// so neither side ever waits for the other. A group's gain is final: its own volume times the
// volumes of the groups above it.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace Engine {

class MixerBus final {
public:
    static constexpr int MaxGroups = 16;
    // The group of a sound that goes to no group: it is heard at gain 1.
    static constexpr int NoGroup = -1;

    MixerBus();

    // 1 for NoGroup and for an index out of range.
    float Gain(int group) const;
    void SetGain(int group, float gain);

    // Scales 16-bit samples by the group's gain, rounding to the nearest value and clamping to the
    // sample range; nothing at gain 1. Called by the audio callback on the samples of one voice.
    void ApplyGain(int group, std::span<int16_t> samples) const;
    static void Scale(std::span<int16_t> samples, float gain);

private:
    std::array<std::atomic<float>, MaxGroups> _gains;
};

}  // namespace Engine
