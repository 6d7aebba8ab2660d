#pragma once
// The game's audio output: SDL_mixer (SdlAudioDevice) driven from a worker thread of its own
// (AudioThreadDevice), so nothing the main thread does waits for the audio device. Without an
// output the device stays silent (see SdlAudioDevice::Open for the info line).

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Engine {

std::unique_ptr<IAudioDevice> OpenSdlAudioOutput(int voiceCount);

}  // namespace Engine
