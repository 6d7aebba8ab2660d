#pragma once
// Short names for the engine's number printing rule in the atlas tool's messages.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/text/NumberText.h"

namespace Tintora::Atlas {

inline std::string IntText(int64_t value) { return Engine::NumberText::FromInt64(value); }

// "48 x 48"
inline std::string SizeText(int width, int height) { return IntText(width) + " x " + IntText(height); }

// A path as the messages quote it. Built by appending: g++ 12 at -O3 warns (falsely) about
// "'" + <temporary string>.
inline std::string PathText(const std::filesystem::path& path) {
    const std::string& native = path.native();
    std::string text;
    text.reserve(native.size() + 2);
    text += '\'';
    text += native;
    text += '\'';
    return text;
}

}  // namespace Tintora::Atlas
