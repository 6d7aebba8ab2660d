#pragma once
// The templates of the network adapters a build without their SDKs carries, by address: an ads
// config's store entry that names one runs the ads service over that stub adapter.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

inline constexpr const char* AdmobPlatformAddress = "AdsPlatforms/Admob";
inline constexpr const char* VunglePlatformAddress = "AdsPlatforms/Vungle";

void RegisterStubAdsPlatformPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
