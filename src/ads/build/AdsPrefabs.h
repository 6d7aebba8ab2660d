#pragma once
// The ad views' templates, made by address into the screens of the lower subsystems: the hint
// button's ad badge, the colouring screen's banner placer, the shop close's interstitial and the
// permission popup the ads service shows before an interstitial of a place that asks first, and
// the screens' reward bubbles.

namespace Engine {
class Prefabs;
}

namespace Tintora::Ads {

void RegisterAdsViewPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Ads
