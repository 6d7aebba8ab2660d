/*
 * Keeps one atomic gain per mixer group and scales 16-bit samples by it. Loads and stores are
 * relaxed because each gain stands alone and orders no other data.
 */
#include "engine/audio/MixerBus.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Guards each index into the gains, so NoGroup (-1) or 16 never reaches the array.
bool IsGroup(int group) { return group >= 0 && group < MixerBus::MaxGroups; }

}  // namespace

MixerBus::MixerBus() {
    for (std::atomic<float>& gain : _gains) gain.store(1.0f, std::memory_order_relaxed);
}

float MixerBus::Gain(int group) const {
    return IsGroup(group) ? _gains[static_cast<size_t>(group)].load(std::memory_order_relaxed) : 1.0f;
}

void MixerBus::SetGain(int group, float gain) {
    // A negative gain would flip the waveform, so it is stored as 0; there is no upper limit.
    if (IsGroup(group)) _gains[static_cast<size_t>(group)].store(std::max(gain, 0.0f), std::memory_order_relaxed);
}

void MixerBus::ApplyGain(int group, std::span<int16_t> samples) const { Scale(samples, Gain(group)); }

void MixerBus::Scale(std::span<int16_t> samples, float gain) {
    if (gain == 1.0f) return;
    constexpr float Lowest = std::numeric_limits<int16_t>::min();
    constexpr float Highest = std::numeric_limits<int16_t>::max();
    // Rounded half away from zero, as lround would, in a form the compiler can vectorise.
    for (int16_t& sample : samples) {
        // Clamping comes before the cast, which is undefined for a float outside the range: 30000
        // at gain 2 becomes 32767.
        const float scaled = std::clamp(static_cast<float>(sample) * gain, Lowest, Highest);
        sample = static_cast<int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
    }
}

}  // namespace Engine
