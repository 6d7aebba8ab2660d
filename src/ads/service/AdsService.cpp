/*
 * Decides when ads may show, hands the showing to the store's platform adapter and turns the
 * adapter's events into rewards, analytics and listener events. Load builds the adapter,
 * subscribes to it and starts it, at once or after the player's consent answer. A show request
 * passes the place rules, stores its place and callbacks in the _current fields and calls the
 * adapter; the adapter's later event reads those fields back, so they describe one ad at a time.
 * _isAdsShowedNow guards that for interstitials and rewarded ads, and two timers run down in
 * Update to keep shows apart.
 */
#include "ads/service/AdsService.h"

#include <charconv>
#include <utility>

#include "ads/views/InterstitialPopupData.h"
#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/constants/StoreConstants.h"
#include "core/dates/DateUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {
namespace {

constexpr const char* RewardedShowed = "tn_ads_rewarded_showed";
constexpr const char* RewardedComplete = "tn_ads_rewarded_complete";
constexpr const char* RewardedCanceled = "tn_ads_rewarded_canceled";
constexpr const char* InterstitialShowedEvent = "tn_ads_insterstitial_showed";
constexpr const char* InterstitialClosedEvent = "tn_ads_insterstitial_closed";
constexpr const char* BannerShowedEvent = "tn_ads_banner_showed";
constexpr const char* AppOpenShowedEvent = "tn_ads_appopen_showed";
constexpr const char* AppOpenClosedEvent = "tn_ads_appopen_closed";

std::string Bool(bool value) { return value ? "True" : "False"; }

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

std::string AdsService::RewardDateKey(PLACE place) { return RewardDateKeyPrefix + EnumToString(place); }

// The order matters: the config comes first because the later steps read it, the adapter is found
// before CheckNoAds so that DisableAd can reach its banners, and CheckNoAds runs before the start
// because Init takes its switches from _adDisabled. Subscribing comes before the start so that no
// event raised during Init is lost.
void AdsService::Load() {
    Engine::Log::Info("AdsService: Load");
    LoadServiceConfig();
    const int dropped = MutableConfig().DropInvalidPlaces("AdsService");
    if (dropped > 0) Engine::Log::Error(Engine::Format("AdsService: {0} place entries of the config were skipped", dropped));
    // A working copy, because its entries take their next allowed time while the game runs
    // (UpdateNextIntervalDelayTime) and the config's own entries stay untouched. Invalid places
    // are dropped first, so they don't reach the copy.
    _adsPlacesInterstitial = Config()._adsPlacesInterstitial;
    if (_saveService) {
        const Engine::OperationResult registered = _saveService->RegisterAndLoad(SaveKey, _rewardedSave);
        if (!registered) Engine::Log::Error("AdsService: the granted rewarded ads can't be saved: " + registered.error);
    }
    _appOpenLoadedTime = Engine::DateTime::Now();
    _expandTimeOut = _appOpenLoadedTime;
    FindAdsPlatform();
    CheckNoAds();
    if (_adsPlatform) {
        SubscribeToPlatform();
        StartPlatformAfterConsent();
    } else {
        Engine::Log::Warning("AdsService: Can't find IAdsPlatform on object. Please attach valid Ads platform.");
    }
    if (_currencyManager) {
        // Noads can also arrive after loading; this subscription then switches the ads off without
        // a restart.
        _balanceSubscription = _currencyManager->BalanceChanged().Subscribe(
            [this](CURRENCY currency, int balance) { OnBalanceChanged(currency, balance); });
    }
    if ((Config()._appOpenEnabledOnStart || Config()._appOpenEnabledAfterAppPause) && !_userInfoService) {
        Engine::Log::Error("Add UserInfoService in loader for AppOpen ads feature!");
    }
    if (ShouldTryAppOpenOnStart()) {
        StartRoutine(LoadWithAppOpen());
    } else {
        LoadCompleted();
    }
}

void AdsService::StartPlatformAfterConsent() {
    _consentStatus = Core::ServiceLocator::Get<Consent::IConsentStatus>(true);
    // The subscription stays after the first answer: OnConsentAnswer starts the network on it and
    // passes later changes on to the running adapter.
    if (_consentStatus) {
        _consentSubscription =
            _consentStatus->AnswerChanged().Subscribe([this](Consent::ConsentAnswer answer) { OnConsentAnswer(answer); });
    }
    // Only a pending answer holds the start back. With no consent service at all the network
    // starts right away and SetUserConsent is not called.
    if (_consentStatus && _consentStatus->Answer() == Consent::ConsentAnswer::Pending) {
        Engine::Log::Info("AdsService: the ads network starts once the player has answered the consent request");
        return;
    }
    StartPlatform();
}

void AdsService::OnConsentAnswer(Consent::ConsentAnswer answer) {
    if (!_adsPlatform || answer == Consent::ConsentAnswer::Pending) return;
    // The first real answer starts the platform, and StartPlatform reads that answer itself; from
    // then on just the changed consent is sent, so Init is not run again.
    if (!_platformStarted) {
        StartPlatform();
        return;
    }
    _adsPlatform->SetUserConsent(answer == Consent::ConsentAnswer::Given);
}

// A refusal still starts the network, told that the player did not consent: its ads are then
// not personalised.
void AdsService::StartPlatform() {
    _platformStarted = true;
    // Has to come before Init, so that the network already knows the answer when it starts.
    if (_consentStatus) _adsPlatform->SetUserConsent(_consentStatus->Answer() == Consent::ConsentAnswer::Given);
    const auto& config = Config();
    // Rewarded ads do not depend on _adDisabled: a player with Noads can still watch them for
    // their rewards.
    _adsPlatform->Init(config.RewardedEnabled, config._interstitialEnabled && !_adDisabled,
                       config._bannerEnabled && !_adDisabled, config.BannerPosition,
                       (config._appOpenEnabledOnStart || config._appOpenEnabledAfterAppPause) && !_adDisabled);
}

// Makes the adapter under this object from the template set for the current store. The loop does
// not stop at a match: an entry that can't be used is skipped, and the last usable one wins. With
// none, _adsPlatform stays empty and the show and ready calls refuse.
void AdsService::FindAdsPlatform() {
    for (const auto& store : Config().Stores) {
        if (store.Store != StoreConstants::GetCurrentStore() || store.AdsPlatformConfigTemplate.empty()) continue;
        const Engine::Ref<Engine::SceneObject> instance =
            OwnerLoop().PrefabRegistry().Instantiate(store.AdsPlatformConfigTemplate, &GameObject());
        if (!instance) {
            Engine::Log::Error("AdsService: the ads platform template " + store.AdsPlatformConfigTemplate +
                               " can't be made; the store entry is skipped");
            continue;
        }
        instance->SetActive(true);
        auto* platform = instance->GetComponentInChildren<IAdsPlatform>(true);
        if (!platform) {
            Engine::Log::Error("AdsService: the template " + store.AdsPlatformConfigTemplate + " has no IAdsPlatform");
            continue;
        }
        _adsPlatform = platform;
    }
}

void AdsService::SubscribeToPlatform() {
    // Wraps a member function as a listener and keeps the source with the subscription id, the
    // pair OnDestroy needs to unsubscribe. The listeners hold a plain this, so none may outlive
    // the service.
    const auto subscribe = [this](Engine::EventSource<>& source, void (AdsService::*handler)()) {
        _platformSubscriptions.emplace_back(&source, source.Subscribe([this, handler] { (this->*handler)(); }));
    };
    auto& platform = *_adsPlatform;
    _platformSubscriptions.emplace_back(&platform.RewardReady(), platform.RewardReady().Subscribe([this] { RewardReady().Raise(); }));
    subscribe(platform.RewardStarted(), &AdsService::OnRewardStarted);
    subscribe(platform.RewardCompleted(), &AdsService::OnRewardCompleted);
    subscribe(platform.RewardErrorShowed(), &AdsService::OnRewardErrorShowed);
    subscribe(platform.RewardCanceled(), &AdsService::OnRewardCanceled);
    _platformSubscriptions.emplace_back(&platform.InterstitialReady(),
                                        platform.InterstitialReady().Subscribe([this] { InterstitialReady().Raise(); }));
    subscribe(platform.InterstitialShowed(), &AdsService::OnInterstitialShowed);
    subscribe(platform.InterstitialClosed(), &AdsService::OnInterstitialClosed);
    _platformSubscriptions.emplace_back(&platform.AppOpenReady(), platform.AppOpenReady().Subscribe([this] {
        // Notes the load time, since an app-open ad expires and IsAppOpenFresh measures its age
        // from here.
        _appOpenLoaded = true;
        _appOpenLoadedTime = Engine::DateTime::Now();
    }));
    subscribe(platform.AppOpenShowed(), &AdsService::OnAppOpenShowed);
    subscribe(platform.AppOpenClosed(), &AdsService::OnAppOpenClosed);
    _platformSubscriptions.emplace_back(&platform.RectChanged(), platform.RectChanged().Subscribe([this] { RectChanged().Raise(); }));
}

void AdsService::OnDestroy() {
    if (_consentStatus && _consentSubscription) _consentStatus->AnswerChanged().Unsubscribe(_consentSubscription);
    _consentStatus = nullptr;
    if (_currencyManager && _balanceSubscription) _currencyManager->BalanceChanged().Unsubscribe(_balanceSubscription);
    // The adapter lives under this object and goes with it; its sources are still valid here.
    for (auto& [source, id] : _platformSubscriptions) source->Unsubscribe(id);
    _platformSubscriptions.clear();
}

void AdsService::Update() {
    // The timers stand still while the app is paused, and unscaled time keeps them going when the
    // game's time scale is 0. They may end slightly below zero, which is why the show checks test
    // for above zero.
    if (_appPaused) return;
    const auto delta = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    if (_timerInterstitial > 0.0f) _timerInterstitial -= delta;
    if (_timerAppOpen > 0.0f) _timerAppOpen -= delta;
}

double AdsService::UnscaledNow() const { return OwnerLoop().FrameTime().UnscaledTime(); }

void AdsService::CheckNoAds() {
    if (_currencyManager && _currencyManager->GetCurrency(CURRENCY::Noads) > 0) DisableAd();
}

void AdsService::OnBalanceChanged(CURRENCY currency, int balance) {
    if (currency != CURRENCY::Noads) return;
    if (balance > 0) {
        Engine::Log::Info(Engine::Format("AdsService OnCurrencyAddedCurrencyDepend count {0}", balance));
        CheckNoAds();
    } else {
        Engine::Log::Info(Engine::Format("AdsService OnCurrencyAddedCurrencyDepend else count {0}", balance));
    }
}

void AdsService::DisableAd() {
    Engine::Log::Info("AdsService: Disable ad");
    _adDisabled = true;
    HideBanners();
}

std::optional<BannerOffsets> AdsService::GetBannerOffsets() const {
    if (!_adsPlatform) return std::nullopt;
    return _adsPlatform->GetBannerOffset();
}

// --- interstitials ---

bool AdsService::IsInterstitialGlobalReady(PLACE place) {
    if (!_adsPlatform) return false;
    if (!Config()._interstitialEnabled || _adDisabled) {
        Engine::Log::Info("AdsService: IsInterstitialGlobalReady _interstitialEnabled false");
        return false;
    }
    if (_timerInterstitial > 0.0f) {
        Engine::Log::Info("AdsService: IsInterstitialGlobalReady _timerInterstitial not ended");
        return false;
    }
    // The counters run in step with the places by index. resize fills new entries with 0 and
    // leaves existing counts alone, so calling it each time loses nothing.
    _interstitialClickCountersFirstSession.resize(_adsPlacesInterstitial.size(), 0);
    _interstitialClickCounters.resize(_adsPlacesInterstitial.size(), 0);
    bool found = false;
    for (size_t i = 0; i < _adsPlacesInterstitial.size(); ++i) {
        const auto& entry = _adsPlacesInterstitial[i];
        if (!entry.Matches(place)) continue;
        if (!entry.Enabled) return false;
        // A check is also a click: each call refused here moves a counter on by one. With
        // ClicksNeedToShow 3 and no other rule, three calls are refused and the fourth passes. The
        // first-session counter has to fill up before the second one starts counting.
        if (entry.ClicksNeedToShowFirstSession > 0 &&
            _interstitialClickCountersFirstSession[i] < entry.ClicksNeedToShowFirstSession) {
            ++_interstitialClickCountersFirstSession[i];
            return false;
        }
        if (entry.ClicksNeedToShow > 0 && _interstitialClickCounters[i] < entry.ClicksNeedToShow) {
            ++_interstitialClickCounters[i];
            return false;
        }
        if (entry.IntervalSeconds > 0.0f) return entry.CheckIntervalDelay(UnscaledNow());
        found = true;
    }
    if (found) {
        Engine::Log::Info(Engine::Format("AdsService: IsInterstitialGlobalReady _adDisabled {0} return true", _adDisabled));
        return true;
    }
    Engine::Log::Info("AdsService: Intertstitial Place with name (" + EnumToString(place) + ") was not founded");
    return false;
}

bool AdsService::IsAnyInterstitialReady(PLACE place, bool) {
    if (!_adsPlatform) return false;
    // Both questions are asked before they are combined, so the place's click counts even when the
    // network has no ad.
    const bool ready = IsInterstitialGlobalReady(place);
    const bool networkReady = _adsPlatform->IsInterstitialReady();
    Engine::Log::Info(Engine::Format("AdsService: IsAnyInterstitialReady {0}", networkReady));
    return ready && networkReady;
}

void AdsService::ShowInterstitial(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed) {
    // Every refusal ends with onClosed, so no caller waits for an ad that never comes.
    if (!_adsPlatform) {
        Run(onClosed);
        return;
    }
    Engine::Log::Info("AdsService: ShowInterstitial ");
    if (!IsInterstitialGlobalReady(place)) {
        Run(onClosed);
        return;
    }
    if (_isAdsShowedNow) {
        Engine::Log::Info("AdsService: ShowInterstitial can't be showed because another ads show now");
        Run(onClosed);
        return;
    }
    // Stored from here on, because the adapter reports showing and closing later through its
    // events, which carry no place or callback.
    _currentInterstitialShowedEvent = std::move(onShowed);
    _currentInterstitialClosedEvent = std::move(onClosed);
    _currentAdsPlace = place;
    if (!_adsPlatform->IsInterstitialReady()) {
        Engine::Log::Warning("AdsService: no any interstitial ads ready");
        Run(_currentInterstitialClosedEvent);
        return;
    }
    // Keeps app-open ads away for the configured time, counted from the request and so also
    // running while the permission popup is open.
    _timerAppOpen = static_cast<float>(Config()._appOpenAfterAnotherAdMinSeconds);
    // True means the popup has taken over and will show the ad or run the closed callback itself.
    if (AskPermission(place)) return;
    _adsPlatform->ShowInterstitial(place);
}

// A place that asks first gets the configured permission popup over the current one: it shows
// the interstitial when the player agrees (or its time runs out) and runs onClosed on a refusal.
bool AdsService::AskPermission(PLACE place) {
    const AdsPlaceInterstitialModel* entry = FirstInterstitial(place);
    // Each missing piece, whether the entry, its flag, the popup name or the popups service, gives
    // false, and the ad then shows without asking. Only the place's first entry decides.
    if (!entry || !entry->ShowPermissionPopup || Config()._permitInterstitialPopup.empty()) return false;
    const POPUP popup = ConstantsConvert::StringToPopup(Config()._permitInterstitialPopup);
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (popup == POPUP{} || !popups) return false;
    const Engine::Ref<AdsService> self = this;
    // The popup can stay open longer than the service lives, so the show goes through a Ref and is
    // dropped when the service is gone.
    auto show = [self, place] {
        AdsService* service = self.Get();
        if (service && service->_adsPlatform) service->_adsPlatform->ShowInterstitial(place);
    };
    popups->ShowPopupAsyncWithParams(popup, UI::PopupShow::STACK, MakeInterstitialPopupArgs(place, show, _currentInterstitialClosedEvent))
        .Forget();
    return true;
}

std::string AdsService::GetInterstitialCustomData(PLACE place) const {
    const auto* entry = FirstInterstitial(place);
    return entry ? entry->CustomData : std::string();
}

void AdsService::ProlongInterstitialIntervalDelayTime(PLACE place) {
    // Makes the same call on the entry as a closed interstitial does, so the place's own wait is
    // renewed without an ad; the common _timerInterstitial is not touched.
    if (auto* entry = FirstInterstitial(place)) entry->UpdateNextIntervalDelayTime(UnscaledNow());
}

AdsPlaceInterstitialModel* AdsService::FirstInterstitial(PLACE place) {
    for (auto& entry : _adsPlacesInterstitial) {
        if (entry.Matches(place)) return &entry;
    }
    return nullptr;
}

const AdsPlaceInterstitialModel* AdsService::FirstInterstitial(PLACE place) const {
    // The shared search only reads, and its result becomes const again here, so a const caller
    // can't change an entry.
    return const_cast<AdsService*>(this)->FirstInterstitial(place);
}

void AdsService::OnInterstitialShowed() {
    _isAdsShowedNow = true;
    InterstitialShowed().Raise();
    Run(_currentInterstitialShowedEvent);
    SendEvent(InterstitialShowedEvent, _currentAdsPlace);
    SetGameAudioPaused(true);
}

void AdsService::OnInterstitialClosed() {
    // The state is complete before anyone is told: with the flag down and both waits set, a
    // listener that asks for the next interstitial meets the new limits.
    _isAdsShowedNow = false;
    // The longer wait wins: with 90 s left and an interval of 60 it stays 90, with 20 s left it
    // becomes 60.
    _timerInterstitial = std::max(_timerInterstitial, static_cast<float>(Config()._interstitialInterval));
    if (auto* entry = FirstInterstitial(_currentAdsPlace)) entry->UpdateNextIntervalDelayTime(UnscaledNow());
    InterstitialClosed().Raise();
    Run(_currentInterstitialClosedEvent);
    SendEvent(InterstitialClosedEvent, _currentAdsPlace);
    SetGameAudioPaused(false);
}

// --- rewarded ---

bool AdsService::IsGlobalRewardedReady(PLACE place) const {
    if (!_adsPlatform || !Config().RewardedEnabled) return false;
    bool found = false;
    // Every matching entry has to agree: one that is disabled or still cooling down refuses the
    // place, even if another would allow it.
    for (const auto& entry : Config()._adsPlacesRewarded) {
        if (!entry.Matches(place)) continue;
        if (entry.MinutesInterval > 0 && GetTimeForRewardedReady(place).Ticks() > 0) return false;
        if (!entry.Enabled) return false;
        found = true;
    }
    if (!found) Engine::Log::Info("AdsService: Reward Place with name (" + EnumToString(place) + ") was not founded");
    return found;
}

bool AdsService::IsAnyRewardedReady(PLACE place) const {
    return _adsPlatform && IsGlobalRewardedReady(place) && _adsPlatform->IsRewardedReady();
}

void AdsService::ShowRewarded(PLACE place, const std::string& customReward, std::function<void()> onSuccess,
                              std::function<void()> onFailure) {
    if (!_adsPlatform) {
        Run(onFailure);
        return;
    }
    Engine::Log::Info("AdsService: ShowRewarded : _rewardedEnabled " + Bool(Config().RewardedEnabled));
    if (_isAdsShowedNow) {
        Engine::Log::Info("AdsService: ShowRewarded can't be showed because another ads show now");
        Run(onFailure);
        return;
    }
    if (!IsGlobalRewardedReady(place)) {
        Run(onFailure);
        return;
    }
    _currentAdsPlace = place;
    _currentRewardedCustomReward = customReward;
    _currentRewardedOnSuccess = std::move(onSuccess);
    _currentRewardedOnFailure = std::move(onFailure);
    // The place was allowed but the network has no ad: besides the failure callback, listeners get
    // RewardErrorShowed, which the refusals above don't raise.
    if (!_adsPlatform->IsRewardedReady()) {
        Engine::Log::Info("AdsService: no any reward ads ready");
        RewardErrorShowed().Raise(place);
        Run(_currentRewardedOnFailure);
        return;
    }
    // Set before the adapter is called, because a platform that reports completion within
    // ShowRewarded would otherwise find nothing pending and grant nothing.
    _rewardPending = true;
    _adsPlatform->ShowRewarded(place);
    // The cool-down counts from the show and is kept in the preferences, so it also holds after a
    // restart. Places without an interval write nothing.
    if (GetAdsPlaceMinutesInterval(place) > 0) {
        Engine::Preferences::SetString(RewardDateKey(place), Core::DateUtils::Now());
        if (!Engine::Preferences::Save()) Engine::Log::Error("AdsService: the rewarded cool-down date can't be saved");
    }
    _timerAppOpen = static_cast<float>(Config()._appOpenAfterAnotherAdMinSeconds);
}

Engine::TimeSpan AdsService::GetTimeForRewardedReady(PLACE place) const {
    const int minutes = GetAdsPlaceMinutesInterval(place);
    const std::string key = RewardDateKey(place);
    if (minutes <= 0 || !Engine::Preferences::HasKey(key)) return Engine::TimeSpan(0);
    Engine::DateTime shown;
    if (!Core::DateUtils::TryParse(Engine::Preferences::GetString(key), shown)) return Engine::TimeSpan(0);
    // Shown at 12:00 with 30 minutes, it gives 20 minutes at 12:10 and minus 10 at 12:40. Callers
    // therefore test for above zero; a missing or unreadable date gives 0, which means ready.
    return shown.AddMinutes(minutes) - Engine::DateTime::Now();
}

// With several entries for a place the last one gives the interval and the reward, while
// GetRewardCustomData takes the first.
const AdsPlaceRewardedModel* AdsService::LastRewarded(PLACE place) const {
    const AdsPlaceRewardedModel* last = nullptr;
    for (const auto& entry : Config()._adsPlacesRewarded) {
        if (entry.Matches(place)) last = &entry;
    }
    return last;
}

int AdsService::GetAdsPlaceMinutesInterval(PLACE place) const {
    const auto* entry = LastRewarded(place);
    return entry ? entry->MinutesInterval : 0;
}

std::string AdsService::GetAdsPlaceRewardString(PLACE place) const {
    const auto* entry = LastRewarded(place);
    return entry ? entry->Reward : std::string();
}

int AdsService::GetAdsPlaceRewardInt(PLACE place) const {
    const std::string text = GetAdsPlaceRewardString(place);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "25" gives 25, while "25 coins", "+5" and an empty text
    // give 0. from_chars takes no plus sign and stops at the first character that is no digit,
    // which the test of end catches.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::vector<Economy::CurrencyReward> AdsService::GetAdsPlaceRewardCurrency(PLACE place) const {
    const auto* entry = LastRewarded(place);
    return entry ? entry->RewardCurrency : std::vector<Economy::CurrencyReward>{};
}

std::string AdsService::GetRewardCustomData(PLACE place) const {
    for (const auto& entry : Config()._adsPlacesRewarded) {
        if (entry.Matches(place)) return entry.CustomData;
    }
    return {};
}

void AdsService::OnRewardStarted() {
    _isAdsShowedNow = true;
    RewardStarted().Raise(_currentAdsPlace);
    SendEvent(RewardedShowed, _currentAdsPlace);
    SetGameAudioPaused(true);
}

void AdsService::OnRewardCompleted() {
    // One grant per shown ad: a repeated completion from the network finds nothing pending.
    if (!_rewardPending) {
        Engine::Log::Warning("AdsService: a rewarded completion without a pending ad is ignored");
        return;
    }
    // Cleared before granting, so a completion reported again from inside a listener can't grant
    // twice.
    _rewardPending = false;
    _isAdsShowedNow = false;
    // A rewarded ad also puts interstitials off, by its own interval and only if that is longer
    // than the time left.
    _timerInterstitial = std::max(_timerInterstitial, static_cast<float>(Config()._interstitialIntervalAfterRewarded));
    GrantCompletedReward();
    SetGameAudioPaused(false);
}

void AdsService::GrantCompletedReward() {
    // The grant, its count and what the listeners and the caller grant for the ad reach the
    // device together, in one write made when the hold ends.
    const Core::SaveWriteHold hold(_saveService.Get());
    // The hold must keep its name: an unnamed one would end on its own line, before any of these
    // steps.
    ++_rewardedSave._rewardedGranted;
    GiveCurrencyReward();
    SendEvent(RewardedComplete, _currentAdsPlace);
    RewardCompleted().Raise(_currentAdsPlace, _currentRewardedCustomReward);
    Run(_currentRewardedOnSuccess);
    if (_saveService) _saveService->SaveNow();
}

void AdsService::OnRewardCanceled() {
    // A cancel reported after the completion is dropped here, because OnRewardCompleted has
    // already lowered the flag; a caller that got its success does not get a failure too.
    if (!_isAdsShowedNow) return;
    _isAdsShowedNow = false;
    _rewardPending = false;
    RewardCanceled().Raise(_currentAdsPlace);
    Run(_currentRewardedOnFailure);
    SendEvent(RewardedCanceled, _currentAdsPlace);
    SetGameAudioPaused(false);
}

void AdsService::OnRewardErrorShowed() {
    if (!_isAdsShowedNow) return;
    _isAdsShowedNow = false;
    _rewardPending = false;
    RewardErrorShowed().Raise(_currentAdsPlace);
    Run(_currentRewardedOnFailure);
    SetGameAudioPaused(false);
}

void AdsService::GiveCurrencyReward() const {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    if (!ledger) return;
    // _currentAdsPlace must still name the ad that just ended: it selects the reward lines and is
    // booked with each of them.
    for (const auto& line : GetAdsPlaceRewardCurrency(_currentAdsPlace)) {
        ledger->AddCurrency(ConstantsConvert::StringToCurrency(line.currencyId), line.count, REASON::Ads, RewardedItemId,
                            _currentAdsPlace);
    }
}

// --- banners ---

bool AdsService::IsBannerReady(PLACE place) const {
    if (!_adsPlatform) return false;
    if (!Config()._bannerEnabled || _adDisabled) {
        Engine::Log::Info("AdsService: IsBannerReady _bannerEnabled false");
        return false;
    }
    bool found = false;
    for (const auto& entry : Config()._adsPlacesBanner) {
        if (!entry.Matches(place)) continue;
        const bool firstLaunch = _userInfoService && _userInfoService->IsFirstLaunch();
        // One disabled entry refuses the place even if another allows it. Without a
        // UserInfoService a launch counts as not the first, so DisabledOnFirstSession has no
        // effect.
        if (!entry.Enabled || (entry.DisabledOnFirstSession && firstLaunch)) return false;
        found = true;
    }
    if (found) return _adsPlatform->IsBannerReady();
    Engine::Log::Info("AdsService: Banner Place with name (" + EnumToString(place) + ") was not founded");
    return false;
}

void AdsService::ShowBanner(PLACE place) {
    if (!_adsPlatform) return;
    Engine::Log::Info("AdsService: ShowBanner _bannerEnabled " + Bool(Config()._bannerEnabled) + " adsPlaceName " +
                      EnumToString(place));
    if (!IsBannerReady(place)) return;
    // The config's general position holds only until an entry matches, which after IsBannerReady
    // is certain; of several, the last gives position and type.
    BANNER_POS position = Config().BannerPosition;
    BANNER_TYPE type = BANNER_TYPE::BANNER;
    for (const auto& entry : Config()._adsPlacesBanner) {
        if (!entry.Matches(place)) continue;
        if (!entry.Enabled) return;
        position = entry.Position;
        type = entry.BannerType;
    }
    if (!_adsPlatform->IsBannerReady()) {
        Engine::Log::Warning("AdsService: no any banner ads ready");
        return;
    }
    _adsPlatform->ShowBanner(type, position, place);
    _bannerShowed = true;
    _currentBannerAdsPlace = place;
    BannerShowed().Raise();
    SendEvent(BannerShowedEvent, place);
}

void AdsService::HideBanners() {
    Engine::Log::Info("AdsService: HideBanner");
    if (!_adsPlatform) return;
    _adsPlatform->HideBanners();
    _bannerShowed = false;
}

std::string AdsService::AdsPlatformName() const { return _adsPlatform ? _adsPlatform->PlatformName() : NoAdapterName; }

// --- app-open ads while loading ---

bool AdsService::ShouldTryAppOpenOnStart() const {
    // All of these have to hold before loading is delayed for an ad. _adsPlatform is tested before
    // it is used, and _userInfoService before its session count, so the order of the terms
    // matters.
    return Config()._appOpenEnabledOnStart && !_adDisabled && _adsPlatform && _adsPlatform->IsSupportAppOpen() &&
           _userInfoService && _userInfoService->SessionCount() >= Config()._appOpenStartSession;
}

Engine::Routine AdsService::LoadWithAppOpen() {
    Engine::Log::Info("AdsService : TryShowAppOpenOnAppStart");
    Engine::Log::Info("AdsService : adsPlatform is initialized " + Bool(_adsPlatform->isInitialized()));
    const bool gatePasses = !_currencyManager || AppOpenGatePasses(Config()._appOpenOnStartSettings, *_currencyManager);
    if (gatePasses) {
        // Bounded: an adapter that never initialises (no key, no network) does not hold loading.
        double waited = 0.0;
        while (!_adsPlatform->isInitialized() && waited < AdapterInitWaitSeconds) {
            co_await Engine::WaitForNextFrame{};
            waited += OwnerLoop().FrameTime().UnscaledDeltaTime();
        }
        Engine::Log::Info("AdsService : adsPlatform is initialized " + Bool(_adsPlatform->isInitialized()));
        if (!_adsPlatform->isInitialized()) {
            Engine::Log::Warning("AdsService: the ads platform did not initialise in time; loading goes on without it");
        } else if (IsAppOpenFresh()) {
            // Loading does not wait for the ad to close: LoadCompleted follows at once.
            ShowAppOpen(PLACE::Loading, nullptr, nullptr);
        } else {
            // Looks once a second: with 5 configured and the ad ready after 2.3 s, the loop ends
            // at 3 s. With 0 it does not wait at all.
            for (int wait = Config()._appOpenLoadWaitSeconds; !_appOpenLoaded && wait > 0; --wait) {
                co_await Engine::WaitForRealSeconds{1.0};
            }
            if (_adsPlatform->IsAppOpenAdAvailable() && _appOpenLoaded) {
                Engine::Log::Info("AdsService : AppOpenAd Available True");
                ShowAppOpen(PLACE::Loading, nullptr, nullptr);
            }
        }
    }
    LoadCompleted();
}

bool AdsService::IsAppOpenFresh() const {
    const Engine::TimeSpan age = Engine::DateTime::Now() - _appOpenLoadedTime;
    // The limit is in hours and the age in seconds: a limit of 4 means 14400 s. The age counts
    // from the last ready event, and before the first one from Load.
    return _adsPlatform->IsAppOpenAdAvailable() && age.TotalSeconds() < Config().HOURS_BEFORE_AD_EXPIRE * 3600.0;
}

bool AdsService::ShowAppOpen(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed) {
    if (!_adsPlatform) return false;
    Engine::Log::Info("AdsService: ShowAppOpen");
    if (_timerAppOpen > 0.0f) {
        Engine::Log::Info("AdsService: ShowAppOpen can't be showed because enough time has not passed since another ad");
        return false;
    }
    _currentAdsPlace = place;
    _currentAppOpenShowedEvent = std::move(onShowed);
    _currentAppOpenClosedEvent = std::move(onClosed);
    if (_adsPlatform->IsAppOpenAdAvailable()) {
        // The ready ad is used up by this show; the next AppOpenReady raises the flag again.
        _appOpenLoaded = false;
        _timerAppOpen = static_cast<float>(Config()._appOpenAfterAnotherAdMinSeconds);
        _adsPlatform->ShowAppOpen(place);
        return true;
    }
    Run(_currentAppOpenClosedEvent);
    Engine::Log::Warning("AdsService: no any appOpen ads ready");
    return false;
}

void AdsService::OnAppOpenShowed() {
    _isAdsShowedNow = true;
    AppOpenShowed().Raise();
    Run(_currentAppOpenShowedEvent);
    SendEvent(AppOpenShowedEvent, _currentAdsPlace);
    SetGameAudioPaused(true);
}

void AdsService::OnAppOpenClosed() {
    // The app-open wait was already set when the ad was requested, so no timer starts here.
    _isAdsShowedNow = false;
    AppOpenClosed().Raise();
    Run(_currentAppOpenClosedEvent);
    SendEvent(AppOpenClosedEvent, _currentAdsPlace);
    SetGameAudioPaused(false);
}

void AdsService::LoadCompleted() {
    Engine::Log::Info("AdsService : LoadCompleted");
    if (!IsLoaded()) ServiceLoadingComplete();
}

void AdsService::SendEvent(const std::string& name, PLACE place) const {
    if (!_analyticsManager) return;
    _analyticsManager->CustomEvent(name, 0, {{PlacementParameter, EnumToString(place)}, {NetworkParameter, AdsPlatformName()}});
}

}  // namespace Tintora::Ads
