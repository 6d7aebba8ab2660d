#include "engine/sdl/SdlAudioOutput.h"

#include "engine/audio/AudioThreadDevice.h"
#include "engine/sdl/SdlAudio.h"

namespace Engine {

std::unique_ptr<IAudioDevice> OpenSdlAudioOutput(int voiceCount) {
    return std::make_unique<AudioThreadDevice>(voiceCount, [voiceCount]() -> std::unique_ptr<IAudioDevice> {
        return SdlAudioDevice::Open({.voiceCount = voiceCount});
    });
}

}  // namespace Engine
