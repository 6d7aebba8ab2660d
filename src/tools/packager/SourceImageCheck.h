#pragma once
// Checks the header of a source "segments.png" before it is decoded: a PNG, 8-bit RGB or RGBA,
// at most Image::MaxSide texels a side.

#include <cstdint>
#include <span>
#include <string>

namespace Tintora::Tools::Packager {

// Empty when the header is acceptable; otherwise what is wrong with it.
std::string CheckSourceSegmentsImage(std::span<const uint8_t> bytes);

}  // namespace Tintora::Tools::Packager
