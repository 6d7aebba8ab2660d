#pragma once
// Small helpers that follow the ad state of a place:
// - AdsPlaceCloseShop plays the interstitial of its place when the shop closes, unless the
//   player pressed the shop's block-ad button since; the block holds for the next close only and
//   lives in the run's context.
// - AdsPlaceCheckOnEnable asks the ads service about its place whenever its object is enabled
//   (or once at start), which counts the place's clicks toward its interstitial gates.
// - AdsShifter is a safe-area container and nothing more.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/layout/LayoutContainers.h"

namespace Tintora::Ads {

class IAdsManager;

class AdsPlaceCloseShop final : public Engine::Component {
public:
    static constexpr const char* DefaultPlaceName = "CloseShop";

    // ---- scene value: the PLACE name of the interstitial ----
    std::string _adsPlace = DefaultPlaceName;

    // Run-wide: the next shop close shows no interstitial.
    static bool DoNotShowAds();
    static void SetDoNotShowAds(bool value);

    void Start() override;
    void OnPressClose();
    void OnPressBlockAd();
    PLACE Place() const { return _place; }

private:
    PLACE _place{};
};

class AdsPlaceCheckOnEnable final : public Engine::Component {
public:
    static constexpr const char* NoAdsWarning = "AdsPlaceCheckOnEnable: IAdsManager not loaded";

    // ---- scene values ----
    PLACE _adsPlace{};
    bool _checkOnlyOnStart = false;
    bool _checkInterstitial = false;
    bool _checkRewarded = false;

    void CheckPlace();
    void OnEnable() override;
    void Start() override;

private:
    Engine::Ref<IAdsManager> _adsManager;
};

class AdsShifter final : public UI::ScreenSafeAreaContainer {
public:
    bool _iSeeThisWarning = false;
};

}  // namespace Tintora::Ads
