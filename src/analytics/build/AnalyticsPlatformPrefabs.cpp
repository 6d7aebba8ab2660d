#include "analytics/build/AnalyticsPlatformPrefabs.h"

#include <functional>
#include <string>

#include "analytics/platforms/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/platforms/ByteBrewAnalyticsPlatform.h"
#include "analytics/platforms/FacebookAnalyticServicePlatform.h"
#include "analytics/platforms/FirebaseAnalyticServicePlatform.h"
#include "analytics/platforms/GameAnalyticsAnalyticServicePlatform.h"
#include "analytics/platforms/TintoraGameAnalyticsCustomTrackEvent.h"
#include "engine/SceneObject.h"

namespace Tintora::Analytics {
namespace {

// The attribution SDK's key of the desktop build. Its SDK stand-in sends nothing anywhere, so the
// key only has to be present; a device build takes its own from its template.
constexpr const char* DesktopAppsFlyerDevKey = "desktop-build";
constexpr const char* DesktopAppIdentifier = "com.tintora.colorbynumber";

// One object named after its adapter, carrying it with the settings the setter gives it.
template <class TPlatform>
void RegisterPlatform(Engine::Prefabs& prefabs, const char* address, const char* objectName,
                      std::function<void(Engine::SceneObject&, TPlatform&)> setUp = {}) {
    prefabs.Register(address, [objectName, setUp](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& object = parent.CreateChild(objectName);
        TPlatform& platform = object.AddComponent<TPlatform>();
        if (setUp) setUp(object, platform);
        return object;
    });
}

}  // namespace

void RegisterAnalyticsPlatformPrefabs(Engine::Prefabs& prefabs) {
    RegisterPlatform<AppsFlyerAnalyticServicePlatform>(
        prefabs, AppsFlyerPlatformAddress, "AppsFlyerAnalyticServicePlatform",
        [](Engine::SceneObject&, AppsFlyerAnalyticServicePlatform& platform) {
            platform.AppsflyerDevKey = DesktopAppsFlyerDevKey;
            platform.AppIdentifier = DesktopAppIdentifier;
        });
    RegisterPlatform<FirebaseAnalyticServicePlatform>(prefabs, FirebasePlatformAddress,
                                                      "FirebaseAnalyticServicePlatform");
    RegisterPlatform<FacebookAnalyticServicePlatform>(prefabs, FacebookPlatformAddress,
                                                      "FacebookAnalyticServicePlatform");
    RegisterPlatform<ByteBrewAnalyticsPlatform>(prefabs, ByteBrewPlatformAddress, "ByteBrewAnalyticsPlatform");
    // The game's mapper stands beside the adapter, which finds it on its object when it starts.
    RegisterPlatform<GameAnalyticsAnalyticServicePlatform>(
        prefabs, GameAnalyticsPlatformAddress, "GameAnalyticsAnalyticServicePlatform",
        [](Engine::SceneObject& object, GameAnalyticsAnalyticServicePlatform&) {
            object.AddComponent<TintoraGameAnalyticsCustomTrackEvent>();
        });
}

}  // namespace Tintora::Analytics
