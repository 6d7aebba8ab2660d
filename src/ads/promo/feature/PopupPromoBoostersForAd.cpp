/*
 * Applies a promo's settings to the popup's fields, draws them and runs the countdown that closes
 * it. InitPromo reads the settings before it shows the description and the icon, because both are
 * built from fields the settings may change. The countdown is armed apart from being started, so
 * either InitPromo or OnEnable can start it, depending on when the popup becomes active. It ends
 * in Close, and so does the watch button, whichever comes first.
 */
#include "ads/promo/feature/PopupPromoBoostersForAd.h"

#include <limits>
#include <cstdio>
#include <optional>
#include <vector>

#include "ads/promo/feature/PromoSettingsText.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/dates/DateTimeFormat.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/io/SafePath.h"
#include "ui/IconLoader.h"
#include "ui/text/LocalizedText.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {
namespace {

constexpr const char* LogPrefix = "PopupPromoBoostersForAd: ";
constexpr const char* MissingTextMark = "!";
constexpr int SecondsPerMinute = 60;

// The key's translation with the values put in; "!" and the key when it has none.
std::string Translate(const std::string& key, const std::vector<std::string>& values = {}) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    // Without a localisation service the key gets the same mark as an untranslated one, so
    // IsMissing catches both cases: "Bonus" becomes "!Bonus".
    return texts ? texts->GetTranslation(key, values) : MissingTextMark + key;
}

bool IsMissing(const std::string& translation) { return translation.starts_with(MissingTextMark); }

// A whole number of seconds that fits an int; nothing for any other text.
std::optional<int> ReadInteger(std::string_view text) {
    const std::optional<int64_t> value = Core::DateTimeFormat::ReadInteger(text);
    // The range is checked on the 64-bit value, before the cast: 3000000000 gives nothing instead
    // of a wrapped int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::string PopupPromoBoostersForAd::FormatCountdown(int seconds) {
    char text[32];
    // Hours are not split off and %02d is only a minimum width: 3600 gives "60:00" and 6000 gives
    // "100:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
    return text;
}

void PopupPromoBoostersForAd::InitPromo(const PromoConfig& initialPromoConfig) {
    SimplePromoPopup::InitPromo(initialPromoConfig);
    CheckCustomSettings(initialPromoConfig.CustomSettings);
    ShowDescription();
    ShowIcon();
    // Of the values that lead here the settings can bring only negative ones, since ApplyShowTime
    // replaces 0, but the scene value can be 0. Either way the timer stays blank and unarmed, so
    // OnEnable starts nothing.
    if (_showTime <= 0) {
        _countdownArmed = false;
        if (UI::UniversalText* timer = _timerLabel.Get()) timer->SetText("");
        return;
    }
    _secondsLeft = _showTime;
    _countdownArmed = true;
    if (IsActiveAndEnabled()) StartCountdown();
}

void PopupPromoBoostersForAd::CheckCustomSettings(const std::string& settings) {
    const PromoSettings read = ReadPromoSettings(settings);
    for (const std::string& piece : read.skipped) {
        Engine::Log::Warning(LogPrefix + std::string("the setting \"") + piece + "\" has no value and is skipped", this);
    }
    // Pairs apply in written order, so a later one overrides an earlier one: "time:20, time:45"
    // counts from 45.
    for (const PromoSetting& setting : read.pairs) ApplySetting(setting.key, setting.value);
}

void PopupPromoBoostersForAd::ApplySetting(const std::string& key, const std::string& value) {
    if (key == "icon") {
        ApplyIcon(value);
    } else if (key == "title") {
        ApplyTitle(value);
    } else if (key == "description") {
        _descriptionKey = value;
    } else if (key == "count") {
        _boostersCount = WithoutBlanks(value);
    } else if (key == "time") {
        ApplyShowTime(value);
    } else if (key == "ads") {
        ApplyAdsPlace(value);
    } else {
        Engine::Log::Warning(LogPrefix + std::string("the setting \"") + key + "\" is unknown and is ignored", this);
    }
}

void PopupPromoBoostersForAd::ApplyTitle(const std::string& value) {
    UI::UniversalText* title = _title.Get();
    if (!title) return;
    if (value.empty()) {
        title->GameObject().SetActive(false);
        return;
    }
    // The promo's title replaces the template's translated one.
    if (auto* templateText = title->GameObject().GetComponent<UI::LocalizedText>()) Engine::DestroyImmediate(*templateText);
    // The template's LocalizedText was removed at once, not later in the frame, so it can't put
    // its own text back over the title set here.
    const std::string translation = Translate(value);
    if (!IsMissing(translation)) {
        title->SetText(translation);
        return;
    }
    title->SetText(value);
    Engine::Log::Warning("PackPromoBodyHandler " + GameObject().Name() + " Can't find text for title key: " + value, this);
}

// Only builds the path, "Bomb" to "CurrencyBig/Bomb"; ShowIcon checks it once all settings are
// read.
void PopupPromoBoostersForAd::ApplyIcon(const std::string& value) { _iconPath = IconPrefix + WithoutBlanks(value); }

// Zero and unreadable text fall back to 30 s, while a negative number is kept, because InitPromo
// takes it as no countdown at all.
void PopupPromoBoostersForAd::ApplyShowTime(const std::string& value) {
    const std::optional<int> seconds = ReadInteger(WithoutBlanks(value));
    if (!seconds) {
        Engine::Log::Warning(LogPrefix + std::string("the countdown \"") + value + "\" is no number of seconds; " +
                                 std::to_string(DefaultShowTime) + " s are used",
                             this);
        _showTime = DefaultShowTime;
    } else if (*seconds == 0) {
        Engine::Log::Warning(LogPrefix + std::string("a countdown of 0 s closes nothing; ") +
                                 std::to_string(DefaultShowTime) + " s are used",
                             this);
        _showTime = DefaultShowTime;
    } else {
        if (*seconds < 0) {
            Engine::Log::Warning(LogPrefix + std::string("the countdown ") + std::to_string(*seconds) +
                                     " is below 0; the popup stays until it is closed",
                                 this);
        }
        _showTime = *seconds;
    }
}

void PopupPromoBoostersForAd::ApplyAdsPlace(const std::string& value) {
    const PLACE place = ConstantsConvert::StringToPlace(WithoutBlanks(value));
    if (place != PLACE{}) _adsPlace = place;
}

void PopupPromoBoostersForAd::ShowDescription() {
    UI::UniversalText* description = _description.Get();
    if (!description) return;
    std::string text = Translate(_descriptionKey, {_boostersCount});
    // The second test keeps a missing default key from being looked up and logged again; its
    // marked key is then what shows.
    if (IsMissing(text) && _descriptionKey != DefaultDescriptionKey) {
        Engine::Log::Warning(LogPrefix + std::string("no text for the description key ") + _descriptionKey +
                                 "; the default description shows",
                             this);
        text = Translate(DefaultDescriptionKey, {_boostersCount});
    }
    description->SetText(text);
}

void PopupPromoBoostersForAd::ShowIcon() {
    UI::IconView* icon = _icon.Get();
    if (!icon) return;
    const std::string_view name = std::string_view(_iconPath).substr(std::string_view(IconPrefix).size());
    if (!_iconPath.starts_with(IconPrefix) || !Engine::SafePath::IsSafeName(name) ||
        !OwnerLoop().PrefabRegistry().IsRegistered(_iconPath)) {
        Engine::Log::Warning(LogPrefix + std::string("there is no icon ") + _iconPath + "; " + DefaultIconPath + " shows",
                             this);
        _iconPath = DefaultIconPath;
    }
    icon->Init(_iconPath);
}

void PopupPromoBoostersForAd::OnPressWatchAds() {
    if (IsClosing()) return;
    IAdsManager* ads = Core::ServiceLocator::Get<IAdsManager>(true);
    if (!ads || !ads->IsAnyRewardedReady(_adsPlace)) {
        Engine::Log::Warning(NoAdWarning, this);
        Close();
        return;
    }
    auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (analytics && !Engine::Log::IsEditorRun()) {
        analytics->CustomEvent(ClickEvent, 0, {{"pr_placement", EnumToString(_adsPlace)}, {"pr_ad_network", ads->AdsPlatformName()}});
    }
    // Neither callback does any work: the service grants the place's reward itself, and this popup
    // closes without waiting for the ad, so a callback must not rely on the popup.
    ads->ShowRewarded(_adsPlace, "", [] {}, {});
    Close();
}

void PopupPromoBoostersForAd::OnEnable() {
    SimplePromoPopup::OnEnable();
    if (_countdownArmed) StartCountdown();
}

void PopupPromoBoostersForAd::ShowTimer() const {
    if (UI::UniversalText* timer = _timerLabel.Get()) timer->SetText(FormatCountdown(_secondsLeft));
}

void PopupPromoBoostersForAd::StartCountdown() {
    // InitPromo and OnEnable can both start the countdown; without the stop two routines would
    // each take a second off _secondsLeft.
    StopAllRoutines();
    StartRoutine(Countdown());
}

// The remaining time lives in _secondsLeft and not in the routine, so a restart goes on from it:
// hidden at 12, the popup resumes at 12. One hidden during the closing wait shows 00:00 again and
// waits the full two seconds anew.
Engine::Routine PopupPromoBoostersForAd::Countdown() {
    ShowTimer();
    while (_secondsLeft > 0) {
        co_await Engine::WaitForGameSeconds{1.0};
        --_secondsLeft;
        ShowTimer();
    }
    _closeTimer = CloseGraceSeconds;
    while (_closeTimer > 0.0f) {
        co_await Engine::WaitForGameSeconds{1.0};
        _closeTimer -= 1.0f;
    }
    // Disarmed before closing so that a later OnEnable can't start the countdown again.
    _countdownArmed = false;
    DoOnTimerEnd();
}

}  // namespace Tintora::Ads
