/*
 * Tells WAV from Ogg Vorbis by the leading tags and works out channels, rate and length from the
 * container's fields, decoding no samples. The WAV path walks the chunks forward from the RIFF
 * header; the Ogg path reads the first packet, then searches backwards for the last usable page.
 * The little-endian readers don't check bounds, so each caller makes sure the bytes are there
 * first.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Engine {
namespace {

constexpr size_t RiffHeaderBytes = 12;
constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t WavFormatBytes = 16;
constexpr size_t OggPageHeaderBytes = 27;
constexpr size_t OggSegmentCountOffset = 26;
constexpr size_t OggGranuleOffset = 6;
constexpr size_t VorbisIdentificationBytes = 16;  // type, "vorbis", version, channels, rate
constexpr uint64_t NoGranule = ~uint64_t{0};

uint32_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8;
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) { return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16; }

uint64_t ReadU64(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint64_t>(ReadU32(bytes, at)) | static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32;
}

// The size test comes first, so a tag that would run past the end is a plain mismatch and memcmp
// never reads beyond the buffer.
bool HasTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<AudioFileInfo> ReadWav(std::span<const uint8_t> bytes, std::string& error) {
    AudioFileInfo info;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    size_t at = RiffHeaderBytes;
    while (at + ChunkHeaderBytes <= bytes.size()) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + ChunkHeaderBytes;
        if (HasTag(bytes, at, "fmt ")) {
            // Leaving the loop here keeps haveFormat false, so a short or cut format chunk is
            // reported as a missing one.
            if (size < WavFormatBytes || body + WavFormatBytes > bytes.size()) break;
            info.channels = static_cast<int>(ReadU16(bytes, body + 2));
            info.frequency = static_cast<int>(ReadU32(bytes, body + 4));
            byteRate = ReadU32(bytes, body + 8);
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) break;
            // The byte rate is the divisor below, so zero has to be refused before the length is
            // computed.
            if (byteRate == 0 || info.channels == 0 || info.frequency == 0) {
                error = "the WAV format chunk has no rate or channels";
                return std::nullopt;
            }
            // Writers that stream leave the size unset: the data runs to the end of the file.
            const size_t dataBytes = std::min<size_t>(size, bytes.size() - body);
            // For example, 88200 data bytes at 176400 bytes per second give 0.5 s.
            info.lengthSeconds = static_cast<double>(dataBytes) / static_cast<double>(byteRate);
            return info;
        }
        // A chunk of 17 bytes takes up 18; without the padding byte the next header would be read
        // one byte off.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    error = haveFormat ? "the WAV file has no data chunk" : "the WAV file has no format chunk before its data";
    return std::nullopt;
}

// The sample rate and channels come from the first packet (Vorbis identification header); the
// length from the granule position (the sample count so far) of the last page that has one.
std::optional<AudioFileInfo> ReadOggVorbis(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < OggPageHeaderBytes) {
        error = "the Ogg file is cut short";
        return std::nullopt;
    }
    // The segment table, one byte per segment, sits between the page header and the packet: with 1
    // segment the packet starts at 27 + 1 = 28.
    const size_t packet = OggPageHeaderBytes + bytes[OggSegmentCountOffset];
    if (packet + VorbisIdentificationBytes > bytes.size() || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis")) {
        error = "the Ogg file is not Vorbis audio";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.encoding = AudioEncoding::OggVorbis;
    // One type byte, six for "vorbis" and four for the version put the channel count at 11 and the
    // rate at 12.
    info.channels = bytes[packet + 11];
    info.frequency = static_cast<int>(ReadU32(bytes, packet + 12));
    // A rate too large for int turns negative in the cast and is refused here with zero.
    if (info.channels == 0 || info.frequency <= 0) {
        error = "the Vorbis header has no rate or channels";
        return std::nullopt;
    }
    // The decrement in the condition makes the first position tried size - 27, the last where a
    // whole page header fits, so the granule read stays in bounds; position 0 is tried too.
    for (size_t at = bytes.size() - OggPageHeaderBytes + 1; at-- > 0;) {
        if (!HasTag(bytes, at, "OggS")) continue;
        const uint64_t granule = ReadU64(bytes, at + OggGranuleOffset);
        // All bits set means that no packet ends on this page, so the search goes on to an earlier
        // one.
        if (granule == NoGranule) continue;
        // A granule of 96000 at 48000 Hz gives 2 s.
        info.lengthSeconds = static_cast<double>(granule) / static_cast<double>(info.frequency);
        return info;
    }
    error = "the Ogg file has no page with a sample position";
    return std::nullopt;
}

}  // namespace

// Requiring both WAV tags also guarantees the 12 header bytes that ReadWav skips; error is written
// only on failure.
std::optional<AudioFileInfo> ReadAudioFileInfo(std::span<const uint8_t> bytes, std::string& error) {
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return ReadWav(bytes, error);
    if (HasTag(bytes, 0, "OggS")) return ReadOggVorbis(bytes, error);
    error = "not a WAV or Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace Engine
