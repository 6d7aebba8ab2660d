#include "ads/build/StubAdsPlatformPrefabs.h"

#include "ads/platform/AdsPlatformAdmob.h"
#include "ads/platform/AdsPlatformVungle.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {
namespace {

template <class TAdapter>
void RegisterAdapter(Engine::Prefabs& prefabs, const char* address, const char* objectName) {
    prefabs.Register(address, [objectName](Engine::SceneObject& parent) -> Engine::SceneObject& {
        auto& root = parent.CreateChild(objectName);
        root.AddComponent<TAdapter>();
        return root;
    });
}

}  // namespace

void RegisterStubAdsPlatformPrefabs(Engine::Prefabs& prefabs) {
    RegisterAdapter<AdsPlatformAdmob>(prefabs, AdmobPlatformAddress, "AdsPlatformAdmob");
    RegisterAdapter<AdsPlatformVungle>(prefabs, VunglePlatformAddress, "AdsPlatformVungle");
}

}  // namespace Tintora::Ads
