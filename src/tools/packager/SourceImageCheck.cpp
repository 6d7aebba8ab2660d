/*
 * Reads the fixed-position fields at the start of a PNG and returns the first objection as text,
 * or an empty string. The checks run from the container to the size to the pixel format, and each
 * relies on those before it: the length test makes every later read in range.
 */
#include "tools/packager/SourceImageCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/image/Image.h"
#include "engine/text/Format.h"

namespace Tintora::Tools::Packager {
namespace {

constexpr std::array<uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length, "IHDR", width, height, bit depth, colour type.
constexpr size_t HeaderBytes = 8 + 4 + 4 + 4 + 4 + 1 + 1;
constexpr uint8_t ColorTypeRgb = 2;
constexpr uint8_t ColorTypeRgba = 6;

// Needs four bytes from `at` on. Bytes 00 00 04 00 give 4 << 8 = 1024.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

const char* ColorTypeName(uint8_t type) {
    switch (type) {
        case 0: return "greyscale";
        case 3: return "palette";
        case 4: return "greyscale with alpha";
        default: return "of an unknown colour type";
    }
}

}  // namespace

std::string CheckSourceSegmentsImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return "the file is empty";
    // The length is compared first, so the signature and chunk name are read only when all 26
    // header bytes are present.
    if (bytes.size() < HeaderBytes || !std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin()) ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR") {
        return "not a PNG image";
    }
    const uint32_t width = ReadBigEndian(bytes, 16);
    const uint32_t height = ReadBigEndian(bytes, 20);
    const uint8_t bitDepth = bytes[24];
    const uint8_t colorType = bytes[25];
    if (width == 0 || height == 0 || width > uint32_t{Engine::Image::MaxSide} || height > uint32_t{Engine::Image::MaxSide}) {
        return Engine::Format("the image is {0} x {1}; sources are 1 to {2} texels a side", width, height,
                              Engine::Image::MaxSide);
    }
    // Tested before the bit depth, so a 16-bit greyscale image is reported as greyscale. Types 2
    // and 6 never reach ColorTypeName.
    if (colorType != ColorTypeRgb && colorType != ColorTypeRgba) {
        return Engine::Format("the image is {0}, not 8-bit RGB or RGBA", ColorTypeName(colorType));
    }
    if (bitDepth != 8) return Engine::Format("the image has {0}-bit channels, not 8-bit RGB or RGBA", int{bitDepth});
    return {};
}

}  // namespace Tintora::Tools::Packager
