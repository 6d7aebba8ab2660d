#pragma once
// The reward bubbles of the screens, made by address into them: a controller with one bubble
// view per configured bubble, floating at the screen's edge clear of its controls.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

inline constexpr const char* LobbyBubblesAddress = "Ads/RewardBubbles/Lobby";
inline constexpr const char* ColoringBubblesAddress = "Ads/RewardBubbles/Coloring";

void RegisterRewardBubblePrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
