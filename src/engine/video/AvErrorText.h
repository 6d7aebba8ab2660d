#pragma once
// The text libav gives for one of its error codes.

extern "C" {
#include <libavutil/error.h>
}

#include <array>
#include <string>

namespace Engine {

inline std::string AvErrorText(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

}  // namespace Engine
