/*
 * Runs one showing of a daily bonus week, from fetching the model to granting today's rewards and
 * closing. Show builds the week, fills the day cells, picks the model to grant and sets the
 * buttons; these lead through Claim or ClaimWithAds into ClaimWithMultiplier. That grants the
 * rewards, has the service record the day, and closes after a short delay, first waiting for
 * flying icons if there are some. The claim path does nothing until Show has found the service.
 */
#include "economy/dailybonus/DailyBonusPopup.h"

#include <algorithm>

#include "core/contracts/IAdsManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/dailybonus/DailyRewardView.h"
#include "economy/dailybonus/IDailyBonusService.h"
#include "economy/views/RewardFlight.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "engine/text/Format.h"
#include "ui/iconsfly/IIconsFlyService.h"

namespace Tintora::Economy {
namespace {

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) button->GameObject().SetActive(shown);
}

// A listener id of 0 means not bound, so enabling twice does not add the handler twice.
void Bind(const Engine::Ref<Engine::UI::Button>& button, Engine::UI::ListenerId& listener, std::function<void()> handler) {
    if (button && listener == 0) listener = button->OnClick().AddListener(std::move(handler));
}

// The id is reset even when the button is gone, so that a later Bind can add a listener again.
void Unbind(const Engine::Ref<Engine::UI::Button>& button, Engine::UI::ListenerId& listener) {
    if (button && listener != 0) button->OnClick().RemoveListener(listener);
    listener = 0;
}

UI::IIconsFlyService* IconsFly() { return Core::ServiceLocator::Get<UI::IIconsFlyService>(true); }

}  // namespace

void DailyBonusPopup::Show(const std::any& data) {
    PromoPopup::Show(data);
    // The base Show may already have closed or destroyed the popup, and then there is nothing left
    // to fill.
    if (IsDestroyed() || !IsShowing()) return;
    _dailyBonusService = Core::ServiceLocator::Get<IDailyBonusService>(true);
    if (!_dailyBonusService) return;
    if (!_dailyBonusService->EnableDailyBonus()) {
        Close();
        return;
    }
    if (!BuildWeek()) return;
    FillCells();
    ChooseCurrentModel();
    ShowClaimButtons();
}

bool DailyBonusPopup::BuildWeek() {
    _model = _dailyBonusService->GetModel(_configID);
    // FillCells uses one index for both lists, so their sizes must match. An id the service does
    // not know gives an empty model and ends here too when there are day cells.
    if (_days.size() != _model.size()) {
        Engine::Log::Error("ERROR something wrong with DailyBonusPopup's model", this);
        Close();
        return false;
    }
    return true;
}

// Rewards slide past skipped days: shown moves on only when a cell takes a reward. With day 1
// skipped, cell 0 shows reward 0, cell 1 is cleared, cell 2 shows reward 1 and cell 6 reward 5.
// The last day's cell gets a reward even when it counts as skipped.
void DailyBonusPopup::FillCells() {
    size_t shown = 0;
    for (size_t i = 0; i < _days.size(); ++i) {
        DailyRewardView* cell = _days[i].Get();
        if (!cell) continue;
        const bool notSkipped = cell->Init(_model[i]);
        if (notSkipped || _model[i].IsLastDay) {
            cell->InitReward(_model[shown++]);
        } else {
            cell->ClearRewards();
        }
    }
}

void DailyBonusPopup::ChooseCurrentModel() {
    int current = 0;
    for (const MultiplyCurrencyBonusInfoModel& model : _model) {
        if (model.isBonusAvailable) current = model.bonusIndex;
    }
    // Applies the same shift as FillCells, so the claim grants what today's cell shows: on day 2
    // with day 1 skipped, 2 - 1 = 1 picks reward 1. No more than current days are counted, so the
    // index can't go below 0. Without an available bonus current stays 0.
    const auto skipped = std::count_if(_model.begin(), _model.begin() + current,
                                       [](const MultiplyCurrencyBonusInfoModel& model) { return model.IsSkipDay; });
    _hasCurrentModel = !_model.empty();
    if (_hasCurrentModel) _currentModel = _model[static_cast<size_t>(current - skipped)];
}

void DailyBonusPopup::ShowClaimButtons() {
    // Without a _doubleButtonClaim in the scene the popup falls back to the single claim button,
    // so there is still a way to claim.
    const bool doubled = _dailyBonusService->ShowButtonX2() && _doubleButtonClaim;
    SetShown(_doubleButtonClaim, doubled);
    SetShown(_doubleButton, doubled);
    SetShown(_claimButton, !doubled);
}

void DailyBonusPopup::HideClaimButtons() {
    SetShown(_doubleButtonClaim, false);
    SetShown(_doubleButton, false);
    SetShown(_claimButton, false);
}

void DailyBonusPopup::ClaimWithAds() {
    Ads::IAdsManager* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    if (!ads) {
        ClaimWithMultiplier(1);
        return;
    }
    // The ad can outlast the popup, so the callbacks hold a Ref and look it up before use.
    const Engine::Ref<DailyBonusPopup> self = this;
    ads->ShowRewarded(PLACE::DailyBonus, "", [self] { if (DailyBonusPopup* popup = self.Get()) popup->ClaimWithMultiplier(DoubledClaim); },
                      [self] { if (DailyBonusPopup* popup = self.Get()) popup->ClaimWithMultiplier(1); });
}

void DailyBonusPopup::ClaimWithMultiplier(int multiplier) {
    // Once UseBonus has run, the service answers that no bonus is available, so a second tap or a
    // late ad callback grants nothing.
    if (!_dailyBonusService || !_dailyBonusService->IsBonusAvailable(_configID)) return;
    if (!_hasCurrentModel) {
        Engine::Log::Error(Engine::Format("DailyBonusPopup Claim({0}) count of bonus {1} == null", multiplier, "null"), this);
        return;
    }
    // NumDay is today's index in every model of the week, so it still finds today's cell when the
    // chosen model is that of an earlier day.
    const int today = _currentModel.NumDay;
    DailyRewardView* cell =
        today >= 0 && static_cast<size_t>(today) < _days.size() ? _days[static_cast<size_t>(today)].Get() : nullptr;
    HideClaimButtons();
    // The icons start from the cell's reward icons, so the grant comes before CollectReward.
    const bool flying = GrantRewards(multiplier, cell);
    _dailyBonusService->UseBonus(_configID);
    if (cell) cell->CollectReward();
    if (flying) {
        CloseAfterFlights();
    } else {
        CloseSoon();
    }
}

bool DailyBonusPopup::GrantRewards(int multiplier, const DailyRewardView* cell) {
    bool flying = false;
    const std::vector<CurrencyReward>& rewards = _currentModel.currencyRewards.rewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const CurrencyReward granted(rewards[i].currencyId, rewards[i].count * multiplier);
        Engine::SceneObject* from = cell ? cell->RewardIcon(i) : nullptr;
        // The grant stands left of the || on purpose: the other way round, the first flying reward
        // would short-circuit the rest and they would not be granted.
        flying = GrantFlyingToCounter(granted, REASON::HourlyBonus, PLACE::Daily, ClaimItemId, from) || flying;
    }
    return flying;
}

void DailyBonusPopup::CloseAfterFlights() {
    UI::IIconsFlyService* icons = IconsFly();
    if (!icons) {
        CloseSoon();
        return;
    }
    if (_flightsSubscription == 0) {
        // The handler captures this, so Close and OnDestroy both have to drop the subscription.
        _flightsSubscription = icons->IconsFinishedFlyingEvent().Subscribe([this] {
            StopWaitingForFlights();
            CloseSoon();
        });
    }
}

void DailyBonusPopup::StopWaitingForFlights() {
    if (_flightsSubscription == 0) return;
    if (UI::IIconsFlyService* icons = IconsFly()) icons->IconsFinishedFlyingEvent().Unsubscribe(_flightsSubscription);
    _flightsSubscription = 0;
}

void DailyBonusPopup::CloseSoon() {
    const Engine::Ref<DailyBonusPopup> self = this;
    OwnerLoop().Timers().Schedule(*this, CloseAfterClaimSeconds, Engine::TimeMode::Real, [self] {
        if (DailyBonusPopup* popup = self.Get()) popup->Close();
    });
}

void DailyBonusPopup::Close() {
    if (_closed) return;
    // Set before the calls below, so a Close that they trigger in turn returns at once.
    _closed = true;
    StopWaitingForFlights();
    if (Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) {
        promos->CheckPromoPlacement(PLACE::CloseDaily);
        if (ShownForPromo()) promos->CompletePromo(*GetPromoConfig());
    }
    CloseForced();
}

void DailyBonusPopup::OnEnable() {
    PromoPopup::OnEnable();
    Bind(_claimButton, _claimListener, [this] { Claim(); });
    Bind(_doubleButtonClaim, _doubleClaimListener, [this] { Claim(); });
    Bind(_doubleButton, _doubleListener, [this] { ClaimWithAds(); });
}

// Undoes OnEnable in reverse: the listeners go first, the base class last.
void DailyBonusPopup::OnDisable() {
    Unbind(_claimButton, _claimListener);
    Unbind(_doubleButtonClaim, _doubleClaimListener);
    Unbind(_doubleButton, _doubleListener);
    PromoPopup::OnDisable();
}

void DailyBonusPopup::OnDestroy() {
    StopWaitingForFlights();
    PromoPopup::OnDestroy();
}

}  // namespace Tintora::Economy
