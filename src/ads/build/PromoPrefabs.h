#pragma once
// The templates of the promos' custom conditions, made by address under the promo manager.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

// One show a day of the daily-bonus week, and of the VIP week.
inline constexpr const char* DailyBonusBehaviorAddress = "PromoBehaviors/OneShowPerDay/DailyBonus";
inline constexpr const char* VipDailyBonusBehaviorAddress = "PromoBehaviors/OneShowPerDay/VipDailyBonus";

void RegisterPromoPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
