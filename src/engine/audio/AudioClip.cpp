/*
 * Turns encoded file bytes into a shared clip, reading the header first so that a clip exists only
 * when its format and length are known.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes, std::filesystem::path file,
                     AudioFileInfo info)
    : _name(std::move(name)), _bytes(std::move(bytes)), _file(std::move(file)), _info(info) {}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                      std::filesystem::path file) {
    std::string error = "no bytes";
    // Null bytes skip the reader and keep the "no bytes" message; this also ensures Bytes() has
    // something to dereference.
    std::optional<AudioFileInfo> info = bytes ? ReadAudioFileInfo(*bytes, error) : std::nullopt;
    if (!info) {
        Log::Error("AudioClip: can't read '" + name + "': " + error);
        return nullptr;
    }
    // Uses new because make_shared can't reach the private constructor.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(bytes), std::move(file), *info));
}

}  // namespace Engine
