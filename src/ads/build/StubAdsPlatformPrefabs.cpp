/*
 * Binds each network's adapter class to its address, so choosing an adapter by address needs no
 * mention of its class elsewhere.
 */
#include "ads/build/StubAdsPlatformPrefabs.h"

#include "ads/build/AdapterTemplates.h"
#include "ads/platform/AdsPlatformAdmob.h"
#include "ads/platform/AdsPlatformVungle.h"

namespace Tintora::Ads {

void RegisterStubAdsPlatformPrefabs(Engine::Prefabs& prefabs) {
    RegisterAdapterTemplate<AdsPlatformAdmob>(prefabs, AdmobPlatformAddress, "AdsPlatformAdmob");
    RegisterAdapterTemplate<AdsPlatformVungle>(prefabs, VunglePlatformAddress, "AdsPlatformVungle");
}

}  // namespace Tintora::Ads
