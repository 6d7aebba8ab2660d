#pragma once
// Short names for the engine's number printing rule in the atlas tool's messages.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/NumberText.h"

namespace Tintora::Atlas {

inline std::string IntText(int64_t value) { return Engine::NumberText::FromInt64(value); }

// "48 x 48"
inline std::string SizeText(int width, int height) { return IntText(width) + " x " + IntText(height); }

// A path as the messages quote it.
inline std::string PathText(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace Tintora::Atlas
