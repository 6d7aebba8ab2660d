#pragma once
// A sound: the encoded bytes of a WAV or Ogg Vorbis file, its name and what its header says.
// Clips are immutable and shared; an audio device decodes them when they first play. Load clips
// of the assets folder with AudioSystem::LoadClip("Sounds/Click").

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFileInfo.h"

namespace Engine {

class AudioClip final {
public:
    // A clip of file bytes; nullptr with an error log naming the clip when they are not a WAV or
    // Ogg Vorbis file. `file` is where they came from, if anywhere (music streams from it).
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                      std::filesystem::path file = {});

    const std::string& Name() const { return _name; }
    double Length() const { return _info.lengthSeconds; }
    int Frequency() const { return _info.frequency; }
    int Channels() const { return _info.channels; }
    AudioEncoding Encoding() const { return _info.encoding; }
    const std::vector<uint8_t>& Bytes() const { return *_bytes; }
    const std::filesystem::path& File() const { return _file; }

private:
    AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes, std::filesystem::path file,
              AudioFileInfo info);

    std::string _name;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    std::filesystem::path _file;
    AudioFileInfo _info;
};

}  // namespace Engine
