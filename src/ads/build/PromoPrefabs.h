#pragma once
// The templates of the promos' custom conditions, made by address under the promo manager, and
// the popups of the feature promos and of rate-us.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

// One show a day of the daily-bonus week, and of the VIP week.
inline constexpr const char* DailyBonusBehaviorAddress = "PromoBehaviors/OneShowPerDay/DailyBonus";
inline constexpr const char* VipDailyBonusBehaviorAddress = "PromoBehaviors/OneShowPerDay/VipDailyBonus";

// The feature promos, each shown once a day, and their ids.
inline constexpr const char* BoostersForAdPromoId = "BoostersForAd";
inline constexpr const char* DailyTaskPromoId = "DailyTask";
inline constexpr const char* StoryPromoId = "Story";
inline constexpr const char* BoostersForAdBehaviorAddress = "PromoBehaviors/OneShowPerDay/BoostersForAd";
inline constexpr const char* DailyTaskBehaviorAddress = "PromoBehaviors/OneShowPerDay/DailyTask";
inline constexpr const char* StoryBehaviorAddress = "PromoBehaviors/OneShowPerDay/Story";
// Rate-us shows while the running app version has no answer.
inline constexpr const char* RateUsPromoId = "RateUs";
inline constexpr const char* RateUsBehaviorAddress = "PromoBehaviors/RateUs";

void RegisterPromoPrefabs(Engine::Prefabs& prefabs);
// The feature promos' popups and the rate-us popup (part of RegisterPromoPrefabs).
void RegisterFeaturePromoPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
