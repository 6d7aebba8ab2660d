#pragma once
// Where the library's stores live. A storage location of the settings is written
// "{persistent_path}/tdlsdk/actions/": it must begin with that token, and the rest must be a safe
// relative name, so a location (from code or from outside) can never lead out of the persistent
// folder. The image-message cache and the execution counts live in the app's temporary cache
// folder, a folder of its own inside the persistent folder.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/io/PersistentFolder.h"

namespace Tintora::TintoraDL::StoreFolders {

inline constexpr std::string_view PersistentPathToken = "{persistent_path}";
inline constexpr Engine::FixedName ImageMessagesFolder = "TemporaryCache/tdl/image_messages";
inline constexpr Engine::FixedName ExecutionCountsFolder = "TemporaryCache/tdl/eventTrigger";

// The folder a storage location names; nothing, with an error line, for a location that does not
// begin with PersistentPathToken and "/" or whose rest is not a safe relative name.
std::optional<std::filesystem::path> ResolveLocation(std::string_view location);

}  // namespace Tintora::TintoraDL::StoreFolders
