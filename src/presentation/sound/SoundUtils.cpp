/*
 * Turns a random offset or a semitone count into a pitch factor; 12 semitones give about 2, -12
 * about 0.5.
 */
#include "presentation/sound/SoundUtils.h"

#include <cmath>

#include "engine/Random.h"

namespace Tintora::Presentation::SoundUtils {

float GetRandomPitch(float offset) { return 1.0f + Engine::Random::Shared().RangeFloat(-offset, offset); }

float GetPitchNumber(int degreeCounter) { return std::pow(PitchNumber, static_cast<float>(degreeCounter)); }

}  // namespace Tintora::Presentation::SoundUtils
