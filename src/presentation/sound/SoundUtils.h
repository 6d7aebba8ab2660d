#pragma once
// Pitch helpers of the sound service.

namespace Tintora::Presentation::SoundUtils {

// 2 to the power 1/12 as a 32-bit float: the pitch factor of one semitone.
inline constexpr float PitchNumber = 1.0594631f;

// 1 + a uniformly random float in [-offset, +offset].
float GetRandomPitch(float offset);
// The pitch factor of `degreeCounter` semitones.
float GetPitchNumber(int degreeCounter);

}  // namespace Tintora::Presentation::SoundUtils
