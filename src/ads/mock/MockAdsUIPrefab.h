#pragma once
// The fake ad screen of the mock ads service, registered by address.

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::Ads {

inline constexpr const char* MockAdsUIAddress = "Ads/MockAdsUI";
// Over the popups, flying icons and tooltips; under the scene-switch overlay and the splash.
inline constexpr int MockAdsSortingOrder = 800;

// The fake ad screen under parent, its template values set; returns its root.
Engine::SceneObject& BuildMockAdsUI(Engine::SceneObject& parent);
void RegisterMockAdsUIPrefab(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
