#pragma once
// The albums teaser's popup template, by the address of its POPUP id.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

void RegisterAlbumsPromoPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
