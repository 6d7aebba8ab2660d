/*
 * Assembles the desktop ad platform as a child scene object and registers its builder under the
 * prefab address. One SDK object is shared by the view that draws the ads and the adapter, which
 * is how the two are joined.
 */
#include "ads/desktop/DesktopAdsPrefab.h"

#include <memory>

#include "ads/desktop/HouseAdView.h"
#include "ads/platform/AdsPlatformApplovin.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "platform/ads/DesktopAdsSdk.h"

namespace Tintora::Ads {
namespace {

// The house ads need no account: the key and units are names of their own, never logged.
AdsPlatformApplovinSettings DesktopUnits() {
    AdsPlatformApplovinSettings settings;
    settings.SDKKey = "tintora-house-ads";
    settings._interstitialUnitID = "house-interstitial";
    settings._rewardedUnitID = "house-rewarded";
    settings._bannerUnitID = "house-banner";
    settings._appOpenUnitID = "house-app-open";
    return settings;
}

Engine::SceneObject& BuildDesktopAdsPlatform(Engine::SceneObject& parent) {
    Engine::SceneObject& object = parent.CreateChild("DesktopAdsPlatform");
    const AdsPlatformApplovinSettings settings = DesktopUnits();
    auto sdk = std::make_shared<Core::Platform::DesktopAdsSdk>();
    sdk->SetAppOpenUnit(settings._appOpenUnitID);
    // Build makes the view the SDK's stage, so it comes before the adapter receives the same SDK
    // and could ask it for an ad.
    object.AddComponent<HouseAdView>().Build(sdk);
    object.AddComponent<AdsPlatformApplovin>().Configure(settings, sdk);
    return object;
}

}  // namespace

void RegisterDesktopAdsPrefab(Engine::Prefabs& prefabs) { prefabs.Register(DesktopAdsPlatformAddress, BuildDesktopAdsPlatform); }

}  // namespace Tintora::Ads
