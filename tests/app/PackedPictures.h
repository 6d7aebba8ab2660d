#pragma once
// The bundled pictures as the build packed them: the local CDN folder the game's tests pass as
// --cdn-dir.

#include <filesystem>

namespace AppTests {

inline std::filesystem::path PackedPictures() {
    return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn";
}

}  // namespace AppTests
