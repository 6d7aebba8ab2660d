#pragma once
// The templates of the economy's popups, registered by address ("Popups/<id name>").

namespace Engine {
class Prefabs;
}

namespace Tintora::Economy {

// Every template of the economy.
void RegisterEconomyPrefabs(Engine::Prefabs& prefabs);

void RegisterBuyForCoinsPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Economy
