#pragma once
// The templates of the economy's popups, registered by address ("Popups/<id name>"), and the
// icons they show.

#include <string>

namespace Engine {
class Prefabs;
}

namespace Tintora::Economy {

// The colouring screen's progress-reward bar, loaded into a slot above its palette.
inline constexpr const char* ProgressRewardBarAddress = "ProgressRewards/Bar";

// Every template of the economy.
void RegisterEconomyPrefabs(Engine::Prefabs& prefabs);

void RegisterBuyForCoinsPrefabs(Engine::Prefabs& prefabs);
void RegisterRewardPrefabs(Engine::Prefabs& prefabs);
void RegisterShopPrefabs(Engine::Prefabs& prefabs);
// The daily-bonus weeks and the lobby's daily-bonus button.
void RegisterDailyBonusPrefabs(Engine::Prefabs& prefabs);
inline constexpr const char* DailyBonusButtonAddress = "Buttons/DailyBonus";
// The promo ids whose day the weeks' closes mark (one show of each per day).
inline constexpr const char* DailyBonusPromoId = "DailyBonus";
inline constexpr const char* VipDailyBonusPromoId = "VipDailyBonus";
// The trophy road's popup and step, and the lobby's trophy button.
void RegisterTrophyRoadPrefabs(Engine::Prefabs& prefabs);
inline constexpr const char* TrophyRoadButtonAddress = "Buttons/TrophyRoad";
void RegisterShopCategoryPrefabs(Engine::Prefabs& prefabs);
// The shop parts of the colouring screen's booster buttons.
void RegisterBoosterShopPrefabs(Engine::Prefabs& prefabs);
void RegisterProgressRewardPrefabs(Engine::Prefabs& prefabs);
// The lobby's hourly-bonus button.
void RegisterTimedBonusPrefabs(Engine::Prefabs& prefabs);
inline constexpr const char* HourlyBonusButtonAddress = "Buttons/HourlyBonus";
// The currencies' icons.
void RegisterEconomyIconPrefabs(Engine::Prefabs& prefabs);
// An icon at the address: the sprite of the UI atlas filling the icon holder; an address
// registered before is kept.
void RegisterIcon(Engine::Prefabs& prefabs, std::string address, const char* sprite);
// The icons of one chest item.
void RegisterChestIcon(Engine::Prefabs& prefabs, const std::string& group, const std::string& id);

}  // namespace Tintora::Economy
