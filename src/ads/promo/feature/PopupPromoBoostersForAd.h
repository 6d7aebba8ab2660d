#pragma once
// The boosters-for-an-ad promo popup: it offers boosters for watching the rewarded ad of its
// place and closes itself after a countdown. Its texts, icon, countdown and place come from the
// promo's CustomSettings ("icon:Bomb, title:Key, description:Key, count:+3, time:45, ads:Promo").
// A setting that can't be used (a countdown that is no number, a place or an icon that does not
// exist, a piece without a value) is logged once and leaves the default in place.
//
// The countdown runs in game time, one second a step, while the popup is on screen: it pauses
// with a hidden popup and resumes when it comes back, and ends with the popup. Two seconds after
// it showed 00:00 the popup closes. The boosters are the reward of the ad's place, granted by the
// ads service when the ad is watched to its end: an ad that fails or is left early grants
// nothing. Every ordinary close completes the promo.

#include <string>

#include "ads/views/RewardAdButton.h"
#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::UI {
class IconView;
class UniversalText;
}  // namespace Tintora::UI

namespace Tintora::Ads {

class PopupPromoBoostersForAd final : public UI::SimplePromoPopup {
public:
    static constexpr const char* DefaultDescriptionKey = "PromoBoosterForAdDescription";
    static constexpr const char* DefaultBoostersCount = "+2";
    static constexpr const char* IconPrefix = "CurrencyBig/";
    static constexpr const char* DefaultIconPath = "CurrencyBig/Bomb";
    static constexpr int DefaultShowTime = 30;
    static constexpr PLACE DefaultAdsPlace = PLACE::Promo;
    static constexpr float CloseGraceSeconds = 2.0f;
    // The watch button speaks as the game's other rewarded-ad buttons do.
    static constexpr const char* NoAdWarning = RewardAdButton::NoAdWarning;
    static constexpr const char* ClickEvent = RewardAdButton::ClickEvent;

    // ---- scene values ----
    Engine::Ref<UI::IconView> _icon;
    Engine::Ref<UI::UniversalText> _title;
    Engine::Ref<UI::UniversalText> _description;
    std::string _descriptionKey = DefaultDescriptionKey;
    Engine::Ref<UI::UniversalText> _timerLabel;
    std::string _boostersCount = DefaultBoostersCount;
    std::string _iconPath = DefaultIconPath;
    int _showTime = DefaultShowTime;
    PLACE _adsPlace = DefaultAdsPlace;
    float _closeTimer = 0.0f;

    // Minutes and seconds, two digits each at least: 65 gives "01:05".
    static std::string FormatCountdown(int seconds);

    void InitPromo(const PromoConfig& initialPromoConfig) override;
    // Applies the settings text; unusable settings are logged and change nothing.
    void CheckCustomSettings(const std::string& settings);
    // The watch button.
    void OnPressWatchAds();
    void DoOnTimerEnd() { Close(); }

    void OnEnable() override;

    int SecondsLeft() const { return _secondsLeft; }
    bool CountdownArmed() const { return _countdownArmed; }

private:
    void ApplySetting(const std::string& key, const std::string& value);
    void ApplyTitle(const std::string& value);
    void ApplyIcon(const std::string& value);
    void ApplyShowTime(const std::string& value);
    void ApplyAdsPlace(const std::string& value);
    void ShowDescription();
    void ShowIcon();
    void ShowTimer() const;
    void StartCountdown();
    Engine::Routine Countdown();

    int _secondsLeft = 0;
    bool _countdownArmed = false;
};

}  // namespace Tintora::Ads
