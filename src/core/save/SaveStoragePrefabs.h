#pragma once
// The storage templates the save service's config names by address. The app registers them once
// at start-up, before the save service loads.

#include <string_view>

#include "engine/Prefabs.h"

namespace Tintora::Core {

inline constexpr std::string_view LocalSavedStoragePrefab = "SaveStorages/LocalSavedStorage";
inline constexpr std::string_view GooglePlaySaveStoragePrefab = "SaveStorages/GooglePlaySaveStorage";

void RegisterSaveStoragePrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Core
