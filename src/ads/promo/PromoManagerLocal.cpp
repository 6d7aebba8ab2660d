/*
 * Decides which promos to show at a place and shows them one after another. CheckPromoPlacement
 * rebuilds the queue from the configs that pass their conditions and sorts it by priority;
 * NextPromoInQueue then takes entries from its back, tests them again and hands one to ShowPromo,
 * as an interstitial or as a popup. An interstitial moves the queue on when it closes, or at once
 * when none is ready. The conditions are judged on facts gathered afresh for each test from the
 * save, the clock, the last shown promo and the custom behaviours.
 */
#include "ads/promo/PromoManagerLocal.h"

#include <algorithm>

#include "core/constants/ConstantsConvert.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/dates/DateTimeFormat.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::Ads {

PromoManagerLocal::PromoManagerLocal() : _expandTimeOut(Engine::DateTime::Now()) {}

// The order matters: the check needs the configs and the save, and firstRun must be read before
// InstallDate is filled. The install date in turn is set before the check, because FactsFor reads
// it.
void PromoManagerLocal::Load() {
    Engine::Log::Info("PromoManagerLocal: Load", this);
    LoadServiceConfig();
    ReadSave();
    const bool firstRun = _saveVO.InstallDate.empty();
    if (firstRun) _saveVO.InstallDate = Core::DateTimeFormat::TicksText(Engine::DateTime::Now());
    CheckPromoPlacement(firstRun ? PLACE::NewLoading : PLACE::Loading);
    // A zero subscription id means not subscribed, so a repeated Load does not subscribe twice.
    if (_popupsManager && _allClosedSubscription == 0) {
        _allClosedSubscription = _popupsManager->PopupsAllClosedEvent().Subscribe([this] { OnAllPopupsClosed(); });
    }
    ResetCompleteCounters();
    InitCustomPromoBehaviors();
    ServiceLoadingComplete();
}

// The subscription's callback captures a bare this, so it has to be removed before the manager
// goes.
void PromoManagerLocal::OnDestroy() {
    if (_popupsManager && _allClosedSubscription != 0) {
        _popupsManager->PopupsAllClosedEvent().Unsubscribe(_allClosedSubscription);
    }
    _allClosedSubscription = 0;
    Core::ServiceWithConfig<PromoManagerLocalConfig>::OnDestroy();
}

// Starts over: what is left of an earlier check's queue is dropped, and the show count and last
// shown promo are reset. _promoShowPlacement keeps the place for the promos shown later from this
// queue.
void PromoManagerLocal::CheckPromoPlacement(PLACE placement) {
    Engine::Log::Info("PromoManager CheckPromoPlacement " + EnumToString(placement), this);
    _promoShowCount = 0;
    _promosShowQueue.clear();
    _lastShownPromo = std::string();
    _promoShowPlacement = placement;
    FillQueue(placement);
    if (Config().CheckAdsBannerOnPlaces && _adsManager && _adsManager->IsBannerReady(placement)) {
        _adsManager->ShowBanner(placement);
    }
    // Ascending order, because promos are taken from the back: the highest priority goes first.
    // Among equals the later config goes first: A(1), B(3), C(3) are shown as C, B, A.
    std::ranges::stable_sort(_promosShowQueue, std::less<>(), &PromoConfig::Priority);
    NextPromoInQueue();
}

void PromoManagerLocal::FillQueue(PLACE placement) {
    for (const PromoConfig& config : Config().PromoConfigs) {
        if (IsQueuedAt(config, placement)) _promosShowQueue.push_back(config);
    }
}

bool PromoManagerLocal::IsQueuedAt(const PromoConfig& config, PLACE placement) {
    const bool atPlace = std::ranges::any_of(config.Placements, [placement](const std::string& name) {
        return ConstantsConvert::StringToPlace(name) == placement;
    });
    if (!atPlace) return false;
    if (config.OneTimeForSession && std::ranges::find(_showedInThisSession, config.PromoID) != _showedInThisSession.end()) {
        return false;
    }
    if (!IsPromoCanBeShowed(config)) return false;
    // The interstitial promo is queued only if an ad is ready now; ShowInterstitialPromo asks
    // again when its turn comes.
    if (config.PromoID == Config().ShowAdsPromoID) return _adsManager && _adsManager->IsAnyInterstitialReady(placement, false);
    return true;
}

// Shows at most one promo per call, skipping entries whose conditions no longer hold. With
// MaxPromoShowCount 2, the first promo leaves the queue in place and the second empties it before
// showing.
void PromoManagerLocal::NextPromoInQueue() {
    while (!_promosShowQueue.empty()) {
        // Moved out to a local, since the queue may be cleared below or by a nested call while the
        // promo is being shown.
        const PromoConfig next = std::move(_promosShowQueue.back());
        _promosShowQueue.pop_back();
        if (!IsPromoCanBeShowed(next)) continue;
        // Counted before it shows: an interstitial that is not ready passes its turn on at once,
        // and what it passes it to must not go past the check's limit.
        if (++_promoShowCount >= Config().MaxPromoShowCount) _promosShowQueue.clear();
        ShowPromo(next);
        return;
    }
}

// Ids in queue order, so the last one is the next to be tried.
std::vector<std::string> PromoManagerLocal::QueuedIds() const {
    std::vector<std::string> ids;
    ids.reserve(_promosShowQueue.size());
    for (const PromoConfig& config : _promosShowQueue) ids.push_back(config.PromoID);
    return ids;
}

// Goes straight to showing, without testing the promo's conditions. If several configs share the
// id, each is shown in turn, whereas FindConfig picks only the last.
void PromoManagerLocal::ShowPromo(const std::string& promoID) {
    // A copy: showing may run a check that is handed the same configs.
    const std::vector<PromoConfig> configs = Config().PromoConfigs;
    for (const PromoConfig& config : configs) {
        if (config.PromoID == promoID) ShowPromo(config);
    }
}

void PromoManagerLocal::ShowPromo(const PromoConfig& config) {
    Engine::Log::Info("PromoManager ShowPromo: " + config.PromoID + " place:" + EnumToString(_promoShowPlacement), this);
    if (config.PromoID == Config().ShowAdsPromoID) {
        ShowInterstitialPromo(config);
    } else {
        ShowPopupPromo(config);
    }
}

void PromoManagerLocal::ShowInterstitialPromo(const PromoConfig& config) {
    // Copied, because another check may change _promoShowPlacement before the ad closes.
    const PLACE place = _promoShowPlacement;
    if (!_adsManager || !_adsManager->IsAnyInterstitialReady(place, false)) {
        NextPromoInQueue();
        return;
    }
    // Set before the ad starts, so that the conditions of the next promo see it even if the close
    // callback runs inside the call below.
    _lastShownPromo = config.PromoID;
    const Engine::Ref<PromoManagerLocal> self = this;
    // The manager may be destroyed while the ad is on screen, so the callback goes through the
    // reference and moves the queue on only if it is still there.
    _adsManager->ShowInterstitial(place, nullptr, [self, place, id = config.PromoID] {
        Engine::Log::Info("PromoManager.ShowPromo AdsService.ShowInterstitial onClosed PLACE : " + EnumToString(place) +
                          " PromoId: " + id);
        if (PromoManagerLocal* manager = self.Get()) manager->NextPromoInQueue();
    });
}

void PromoManagerLocal::ShowPopupPromo(const PromoConfig& config) {
    // The start date marks the first show: PromoStarted is raised only when no date is recorded,
    // and after the date is set, so its listeners already find it.
    if (!PromoSaveLists::FindDate(_saveVO.StartDates, config.PromoID)) {
        PromoSaveLists::SetDate(_saveVO.StartDates, config.PromoID, Engine::DateTime::Now());
        PromoStarted().Raise(config);
    }
    if (_popupsManager) {
        const Engine::Ref<PromoManagerLocal> self = this;
        // The config is copied into the callback, as the popup may be made after the caller's
        // config is gone.
        _promoPopupShow = _popupsManager->ShowPopupAsyncWithInit(
            ConstantsConvert::StringToPopup(config.PopupID), UI::PopupShow::STACK,
            [self, config](UI::Popup& popup) {
                if (PromoManagerLocal* manager = self.Get()) manager->OnPromoPopupMade(config, popup);
            },
            {});
        _promoPopupShow.Forget();
    } else {
        Engine::Log::Error("PromoManager: no popups manager; the popup of the promo " + config.PromoID + " can't be shown",
                           this);
    }
    _lastShownPromo = config.PromoID;
    if (std::ranges::find(_showedInThisSession, config.PromoID) == _showedInThisSession.end()) {
        _showedInThisSession.push_back(config.PromoID);
    }
}

// A popup of another type gets neither its promo settings nor a PromoShowed event; only a log line
// tells of it.
void PromoManagerLocal::OnPromoPopupMade(const PromoConfig& config, UI::Popup& popup) {
    auto* promoPopup = dynamic_cast<UI::PromoPopup*>(&popup);
    if (!promoPopup) {
        Engine::Log::Info("Promo " + (config.PromoID.empty() ? std::string("Without PromoID!") : config.PromoID) +
                              " didn't call InitPromo in Popup " +
                              (config.PopupID.empty() ? std::string("Without PopupID!") : config.PopupID),
                          this);
        return;
    }
    promoPopup->InitPromo(config);
    SendPromoEvent(Analytics::Events::PromoShowed, config);
}

void PromoManagerLocal::SendPromoEvent(const char* eventName, const PromoConfig& config) {
    if (_analyticsManager) {
        _analyticsManager->CustomEvent(eventName, 0, {{Analytics::Properties::ContentId, config.PromoID}});
    }
}

// An empty reason means the promo may show. The reason is logged only in debug builds and editor
// runs.
bool PromoManagerLocal::IsPromoCanBeShowed(const PromoConfig& config) const {
    const std::string reason = IsPromoCanBeShowedReason(config);
    if (reason.empty()) return true;
    if (Engine::Log::IsDebugBuild() || Engine::Log::IsEditorRun()) {
        Engine::Log::Info("PromoManager " + config.PromoID + " can't be showed reason is " + reason, this);
    }
    return false;
}

std::string PromoManagerLocal::IsPromoCanBeShowedReason(const PromoConfig& config) const {
    const PromoFacts facts = FactsFor(config);
    return PromoShowConditions(_saveVO, facts).FailingReason(config);
}

// The result points into the manager, at _lastShownPromo and at an entry of the configs, so it is
// meant for immediate use and not for keeping.
PromoFacts PromoManagerLocal::FactsFor(const PromoConfig& config) const {
    PromoFacts facts;
    facts.now = Engine::DateTime::Now();
    facts.installDate = ReadInstallDate();
    facts.secondsSinceStart = OwnerLoop().FrameTime().RealTimeSinceStartup();
    facts.lastShownPromo = &_lastShownPromo;
    facts.currencies = _currencyManager.Get();
    if (const auto found = _customBehaviors.find(config.PromoID); found != _customBehaviors.end()) {
        facts.custom = found->second.Get();
    }
    if (!config.AfterEndedPomo.empty()) facts.afterEnded = FindConfig(config.AfterEndedPomo);
    return facts;
}

// Searches from the end, so the last of several configs with the same id wins. The pointer is good
// only while the config list is unchanged; GetPromoConfigByID returns a copy instead.
const PromoConfig* PromoManagerLocal::FindConfig(std::string_view promoID) const {
    const std::vector<PromoConfig>& configs = Config().PromoConfigs;
    for (auto it = configs.rbegin(); it != configs.rend(); ++it) {
        if (it->PromoID == promoID) return &*it;
    }
    return nullptr;
}

std::optional<PromoConfig> PromoManagerLocal::GetPromoConfigByID(const std::string& promoID) const {
    const PromoConfig* found = FindConfig(promoID);
    return found ? std::optional<PromoConfig>(*found) : std::nullopt;
}

}  // namespace Tintora::Ads
