#pragma once
// A button that plays an interstitial of its place when pressed; with hideButtonWithoutAds it is
// shown only while an interstitial of the place is ready. Every readiness question counts a
// click of the place's gates in the ads service.

#include "core/constants/Constants.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Ads {

class IAdsManager;

class InterstitialAdButton final : public UI::ButtonClickListener {
public:
    static constexpr const char* NoAdWarning =
        "InterstitialAdButton: The reward button was clicked but there is no ad loaded to show.";

    // ---- scene values ----
    PLACE place = PLACE::Loading;
    bool hideButtonWithoutAds = false;
    Engine::EventSource<> onNoAds;

    void SetPlace(PLACE newPlace);
    void UpdateView();
    void OnButtonClick() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<IAdsManager> adsManager;
    Engine::SubscriptionId _loaded = 0;
    Engine::SubscriptionId _closed = 0;
};

}  // namespace Tintora::Ads
