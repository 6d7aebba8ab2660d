#pragma once
// Small sound files made in the test: 16-bit PCM WAV files of silence-free square waves, and the
// headers of an Ogg Vorbis stream (enough for its length, not for decoding).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AudioTests {

inline void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}
inline void PutTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

struct WavShape {
    int frequency = 8000;
    int channels = 1;
    int frames = 800;
    uint16_t encoding = 1;         // 1 = PCM
    bool oddChunkFirst = false;    // a 3-byte "LIST" chunk (padded to 4) before the format
    bool unsetDataSize = false;    // data size 0xFFFFFFFF, as streaming writers leave it
};

inline std::vector<uint8_t> MakeWav(const WavShape& shape) {
    constexpr int BytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(shape.frames * shape.channels * BytesPerSample);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 0);  // patched below
    PutTag(out, "WAVE");
    if (shape.oddChunkFirst) {
        PutTag(out, "LIST");
        PutU32(out, 3);
        PutTag(out, std::string_view("abc\0", 4));
    }
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, shape.encoding);
    PutU16(out, static_cast<uint32_t>(shape.channels));
    PutU32(out, static_cast<uint32_t>(shape.frequency));
    PutU32(out, static_cast<uint32_t>(shape.frequency * shape.channels * BytesPerSample));
    PutU16(out, static_cast<uint32_t>(shape.channels * BytesPerSample));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, shape.unsetDataSize ? 0xFFFFFFFFu : dataBytes);
    for (int frame = 0; frame < shape.frames; ++frame) {
        const uint32_t sample = (frame / 8) % 2 == 0 ? 0x2000u : 0xE000u;
        for (int channel = 0; channel < shape.channels; ++channel) PutU16(out, sample);
    }
    const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riffSize >> (8 * i));
    return out;
}

inline std::shared_ptr<const std::vector<uint8_t>> Shared(std::vector<uint8_t> bytes) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

inline void OggPage(std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& packet) {
    PutTag(out, "OggS");
    out.push_back(0);  // version
    out.push_back(0);  // flags
    PutU32(out, static_cast<uint32_t>(granule));
    PutU32(out, static_cast<uint32_t>(granule >> 32));
    PutU32(out, 1);  // serial
    PutU32(out, 0);  // sequence
    PutU32(out, 0);  // checksum (not checked by the header reader)
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// An Ogg stream whose first packet is a Vorbis identification header and whose last page says
// `samples` samples were written.
inline std::vector<uint8_t> MakeOggVorbisHeaders(int frequency, int channels, uint64_t samples,
                                                 std::string_view codec = "vorbis") {
    std::vector<uint8_t> identification{1};
    PutTag(identification, codec);
    PutU32(identification, 0);  // version
    identification.push_back(static_cast<uint8_t>(channels));
    PutU32(identification, static_cast<uint32_t>(frequency));
    for (int i = 0; i < 3; ++i) PutU32(identification, 0);  // bit rates
    identification.push_back(0xB8);                         // block sizes
    identification.push_back(1);                            // framing
    std::vector<uint8_t> out;
    OggPage(out, 0, identification);
    OggPage(out, samples, {0, 0, 0});
    OggPage(out, ~uint64_t{0}, {0});  // a page where no packet ends
    return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

}  // namespace AudioTests
