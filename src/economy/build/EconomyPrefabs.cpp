#include "economy/build/EconomyPrefabs.h"

namespace Tintora::Economy {

void RegisterEconomyPrefabs(Engine::Prefabs& prefabs) {
    RegisterBuyForCoinsPrefabs(prefabs);
    RegisterRewardPrefabs(prefabs);
    RegisterShopPrefabs(prefabs);
    RegisterDailyBonusPrefabs(prefabs);
    RegisterTrophyRoadPrefabs(prefabs);
    RegisterShopCategoryPrefabs(prefabs);
    RegisterBoosterShopPrefabs(prefabs);
    RegisterProgressRewardPrefabs(prefabs);
    RegisterTimedBonusPrefabs(prefabs);
    RegisterEconomyIconPrefabs(prefabs);
}

}  // namespace Tintora::Economy
