#pragma once
// The offer wall's templates by address: the provider adapters a build without their libraries
// carries, the offer promo's condition and popup, and the feed page's offers block (the button
// that opens the wall and the banner that shows while offers are available).

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

inline constexpr const char* FyberOfferPlatformAddress = "OfferPlatforms/Fyber";
inline constexpr const char* MistplayOfferPlatformAddress = "OfferPlatforms/Mistplay";
inline constexpr const char* OfferPromoBehaviorAddress = "PromoBehaviors/OfferWall";

void RegisterOfferPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
