#pragma once
// An ad-break popup that takes the same data as the permission popup: it shows like any popup,
// offers the coins of its coin id when the coins service has some, closes itself after 3 s of
// game time, grants the coins on that close, and its destruction runs the interstitial.

#include <functional>
#include <string>

#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class PopupAdsBreak final : public UI::Popup {
public:
    static constexpr double BreakSeconds = 3.0;

    // ---- scene values ----
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Ref<UI::UniversalText> _coinsLabel;
    std::string _coinsKey;

    void Show(const std::any& data) override;
    void OnPressClose();
    void DestroyPopup() override;
    int Coins() const { return _coins; }

    void Update() override;

private:
    void SetupCoinGift();

    std::function<void()> _showInterstitialAction;
    PLACE _place{};
    double _showInterstitialTimer = BreakSeconds;
    int _coins = 0;
    bool _coinsFound = false;
    bool _closed = false;
};

}  // namespace Tintora::Ads
