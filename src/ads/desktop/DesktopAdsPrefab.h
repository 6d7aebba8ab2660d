#pragma once
// The ads network of the desktop game, as the ads service's store entry names it: the network
// adapter driving the desktop ad SDK, whose ads the house-ad view beside it draws.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

inline constexpr const char* DesktopAdsPlatformAddress = "Ads/DesktopAdsPlatform";

void RegisterDesktopAdsPrefab(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
