#include "analytics/build/AnalyticsPlatformPrefabs.h"

#include <functional>
#include <string>

#include "analytics/platforms/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/platforms/ByteBrewAnalyticsPlatform.h"
#include "analytics/platforms/FacebookAnalyticServicePlatform.h"
#include "analytics/platforms/FirebaseAnalyticServicePlatform.h"
#include "analytics/platforms/GameAnalyticsAnalyticServicePlatform.h"
#include "analytics/platforms/TintoraDataLakeAnalyticServicePlatform.h"
#include "analytics/platforms/TintoraGameAnalyticsCustomTrackEvent.h"
#include "analytics/platforms/TintoraMetricsAnalyticServicePlatform.h"
#include "analytics/platforms/UnavailableAnalyticServicePlatforms.h"
#include "engine/SceneObject.h"

namespace Tintora::Analytics {
namespace {

// The attribution SDK's key of the desktop build. Its SDK stand-in sends nothing anywhere, so the
// key only has to be present; a device build takes its own from its template.
constexpr const char* DesktopAppsFlyerDevKey = "desktop-build";
constexpr const char* DesktopAppIdentifier = "com.tintora.colorbynumber";
// The environment keys of the desktop build's events when no project code names them.
constexpr const char* DesktopEnvironmentKeyDev = "tintora_desktop_dev";
constexpr const char* DesktopEnvironmentKeyLive = "tintora_desktop_prod";

// "http://127.0.0.1:8080/" -> "http://127.0.0.1:8080": the collect path is joined with a "/".
std::string WithoutTrailingSlashes(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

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

void RegisterAnalyticsPlatformPrefabs(Engine::Prefabs& prefabs, const AnalyticsPlatformSettings& settings) {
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
    // The desktop build has no data-lake host or metrics endpoint of its own: the data lake keeps
    // its events in the event library, and the metrics adapter says once that it sends nothing.
    RegisterPlatform<TintoraDataLakeAnalyticServicePlatform>(
        prefabs, DataLakePlatformAddress, "TintoraDataLakeAnalyticServicePlatform",
        [collectHost = WithoutTrailingSlashes(settings.collectHost)](Engine::SceneObject&,
                                                                      TintoraDataLakeAnalyticServicePlatform& platform) {
            platform.configuration = {DesktopEnvironmentKeyDev, DesktopEnvironmentKeyLive};
            if (!collectHost.empty()) platform.CollectHost = collectHost;
        });
    RegisterPlatform<TintoraMetricsAnalyticServicePlatform>(prefabs, MetricsPlatformAddress,
                                                            "TintoraMetricsAnalyticServicePlatform");
    RegisterPlatform<AdjustAnalyticServicePlatform>(prefabs, AdjustPlatformAddress, "AdjustAnalyticServicePlatform");
    RegisterPlatform<DeltaDNAAnalyticServicePlatform>(prefabs, DeltaDNAPlatformAddress, "DeltaDNAAnalyticServicePlatform");
    RegisterPlatform<CloudAnalyticServicePlatform>(prefabs, CloudPlatformAddress, "CloudAnalyticServicePlatform");
}

}  // namespace Tintora::Analytics
