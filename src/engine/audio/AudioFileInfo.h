#pragma once
// What the header of a sound file says, read without decoding it: WAV (RIFF) and Ogg Vorbis.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

enum class AudioEncoding : uint8_t { Wav, OggVorbis };

struct AudioFileInfo {
    AudioEncoding encoding = AudioEncoding::Wav;
    int frequency = 0;  // sample frames per second
    int channels = 0;
    double lengthSeconds = 0.0;
};

// The info of a WAV or Ogg Vorbis file, told apart by their magic bytes; nothing with the reason
// in `error` when the bytes are neither or are malformed.
std::optional<AudioFileInfo> ReadAudioFileInfo(std::span<const uint8_t> bytes, std::string& error);

}  // namespace Engine
