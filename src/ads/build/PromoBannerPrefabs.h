#pragma once
// The lobby's promo carousel and the banner templates its promos name (MainPromoBanner).

#include <string_view>

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

// The carousel the lobby's catalogue page makes over its grid when it is registered.
inline constexpr const char* PromoCarouselAddress = "Ads/PromoCarousel";
inline constexpr const char* PageDotAddress = "PromoBanners/PageDot";
inline constexpr const char* QuestsBannerAddress = "PromoBanners/DailyQuests";
inline constexpr const char* DailyPictureBannerAddress = "PromoBanners/DailyPicture";
inline constexpr const char* TrophyRoadBannerAddress = "PromoBanners/TrophyRoad";

void RegisterPromoBannerPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
