#include "economy/build/EconomyPrefabs.h"

namespace Tintora::Economy {

void RegisterEconomyPrefabs(Engine::Prefabs& prefabs) { RegisterBuyForCoinsPrefabs(prefabs); }

}  // namespace Tintora::Economy
