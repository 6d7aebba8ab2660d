#include "engine/sdl/SdlAudioOutput.h"

#include "engine/audio/AudioThreadDevice.h"
#include "engine/sdl/SdlAudio.h"

#include <SDL_thread.h>

namespace Engine {

std::unique_ptr<IAudioDevice> OpenSdlAudioOutput(int voiceCount) {
    return std::make_unique<AudioThreadDevice>(
        voiceCount, [voiceCount]() -> std::unique_ptr<IAudioDevice> { return SdlAudioDevice::Open({.voiceCount = voiceCount}); },
        // SDL keeps per-thread state (its error text) for threads it did not make; it goes with the worker.
        [] { SDL_TLSCleanup(); });
}

}  // namespace Engine
