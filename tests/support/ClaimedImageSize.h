#pragma once
// PNG and JPEG files whose header claims another size than their pixels: a few hundred bytes that
// a decoder which trusts the header would take for a huge picture.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

namespace ClaimedImageSizeDetail {

inline uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBigEndian32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace ClaimedImageSizeDetail

// A PNG whose IHDR claims another size (with its CRC made to match).
inline std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    using namespace ClaimedImageSizeDetail;
    constexpr size_t ihdrType = 12, ihdrData = 16, ihdrLength = 13;
    PutBigEndian32(&png[ihdrData], width);
    PutBigEndian32(&png[ihdrData + 4], height);
    PutBigEndian32(&png[ihdrData + ihdrLength], Crc32(&png[ihdrType], 4 + ihdrLength));
    return png;
}

// A JPEG whose frame header (SOF0) claims another size.
inline std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            return jpeg;
        }
    ADD_FAILURE() << "no SOF0 marker";
    return jpeg;
}

}  // namespace TestSupport
