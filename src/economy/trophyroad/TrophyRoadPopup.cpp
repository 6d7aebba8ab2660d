/*
 * Shows the month's road and the ladder card and carries out their takes. Show looks up the
 * services, builds the rows the first time and then refreshes; a take that reaches its manager
 * ends in the same Refresh, so the states on screen come from the services and are not tracked
 * here. Around each take the reward flights are prepared first and started afterwards, with word
 * of whether the take was recorded.
 */
#include "economy/trophyroad/TrophyRoadPopup.h"

#include <algorithm>
#include <string>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/steprewards/IProgressRewardsManager.h"
#include "economy/steprewards/StepLadderView.h"
#include "economy/trophyroad/ITrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyStepView.h"
#include "economy/views/CreditedRewardFlight.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/time/Culture.h"
#include "ui/text/Translated.h"

namespace Tintora::Economy {
namespace {

using RoadState = ITrophyRoadRewardsManager::STEP_REWARD_STATE;
using LadderState = IProgressRewardsManager::STEP_REWARD_STATE;
using Look = TrophyRewardView::Look;

// The order of the tests matters. Collected comes first, so a VIP reward taken earlier keeps its
// tick after the player stops being VIP. The lock comes before the remaining states, so a player
// who is not VIP sees it on reached and unreached steps alike.
Look LookOf(RoadState state, bool isVip, bool playerVip) {
    if (state == RoadState::Collected) return Look::Collected;
    if (isVip && !playerVip) return Look::Locked;
    switch (state) {
        case RoadState::CanCollect: return Look::Take;
        case RoadState::Available: return Look::Ready;
        case RoadState::Collected:
        case RoadState::NotReached:
        case RoadState::None: break;
    }
    return Look::NotReached;
}

// The counters of the rewards wait for their icons, which fly from the view's reward icons.
template <class TView>
std::vector<CreditedRewardFlight> ReadyFlights(const std::vector<CurrencyReward>& rewards, const TView* view) {
    // One flight per reward in the same order, so i names both the reward and its icon. The start
    // object is null when there is no view or when RewardIcon has none for that index.
    std::vector<CreditedRewardFlight> flights;
    flights.reserve(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        flights.emplace_back(rewards[i], TrophyRoadPopup::FlightReason, view ? view->RewardIcon(i) : nullptr);
    }
    return flights;
}

void StartFlights(std::vector<CreditedRewardFlight>& flights, bool credited) {
    for (CreditedRewardFlight& flight : flights) flight.Start(credited);
}

}  // namespace

void TrophyRoadPopup::Show(const std::any& data) {
    Popup::Show(data);
    // The base Show may leave the popup destroyed or no longer showing, and then there is nothing
    // to fill.
    if (IsDestroyed() || !IsShowing()) return;
    _road = Core::ServiceLocator::Get<ITrophyRoadRewardsManager>(true);
    _stepLadder = Core::ServiceLocator::Get<IProgressRewardsManager>(true);
    if (!_road) {
        Engine::Log::Error(std::string(LogPrefix) + "no trophy road service: the popup closes", this);
        Close();
        return;
    }
    if (!_built) BuildSteps();
    Refresh();
}

void TrophyRoadPopup::BuildSteps() {
    // Set before anything is built, so a second Show cannot add the rows and their click listeners
    // again.
    _built = true;
    Engine::SceneObject* content = _stepsContent.Get();
    if (!content) return;
    for (const TrophyRewards& step : _road->GetRoadRewards()) {
        const Engine::Ref<Engine::SceneObject> row = OwnerLoop().PrefabRegistry().Instantiate(StepAddress, content);
        auto* view = row ? row->GetComponent<TrophyStepView>() : nullptr;
        if (!view) {
            Engine::Log::Error(std::string(LogPrefix) + "no step template at " + StepAddress, this);
            return;
        }
        view->Init(step);
        BindTakeButtons(*view);
        _steps.emplace_back(view);
    }
    StepLadderView* ladder = _ladder.Get();
    if (ladder && ladder->_takeButton) ladder->_takeButton->OnClick().AddListener([this] { TakeLadderReward(); });
}

void TrophyRoadPopup::BindTakeButtons(TrophyStepView& step) {
    for (const bool isVip : {false, true}) {
        TrophyRewardView* reward = step.Reward(isVip);
        if (!reward || !reward->_takeButton) continue;
        // The click handler keeps the step's id, not its reward or state; TakeRoadReward looks
        // both up afresh when the click comes.
        const int stepId = step.StepId();
        reward->_takeButton->OnClick().AddListener([this, stepId, isVip] { TakeRoadReward(stepId, isVip); });
    }
}

void TrophyRoadPopup::Refresh() {
    // Read once, so all the rows of one refresh agree on whether the player is VIP.
    const bool playerVip = IsVip();
    for (const Engine::Ref<TrophyStepView>& step : _steps) {
        if (TrophyStepView* view = step.Get()) RefreshStep(*view, playerVip);
    }
    if (UI::UniversalText* season = _seasonEndText.Get()) {
        const std::string end = _road->GetSeasonEndTime().ToString(SeasonDatePattern, Engine::CultureInfo::Invariant());
        season->SetText(UI::Translated(SeasonEndsKey, {end}));
    }
    if (UI::UniversalText* pictures = _picturesText.Get()) {
        pictures->SetText(UI::Translated(PicturesKey, {std::to_string(Progress())}));
    }
    StepLadderView* ladder = _ladder.Get();
    if (ladder) ladder->GameObject().SetActive(_stepLadder != nullptr);
    if (ladder && _stepLadder) ladder->Show(*_stepLadder, Progress());
}

// The common state also tells whether the step is reached, since both tracks compare the same
// balance with the step's id. Available, CanCollect and Collected all count as reached.
void TrophyRoadPopup::RefreshStep(TrophyStepView& step, bool playerVip) {
    const RoadState common = _road->getStepState(step.StepId(), false);
    step.SetReached(common != RoadState::NotReached && common != RoadState::None);
    if (TrophyRewardView* reward = step.Reward(false)) reward->ShowLook(LookOf(common, false, playerVip));
    if (TrophyRewardView* reward = step.Reward(true)) {
        reward->ShowLook(LookOf(_road->getStepState(step.StepId(), true), true, playerVip));
    }
}

TrophyStepView* TrophyRoadPopup::FindStep(int stepId) const {
    for (const Engine::Ref<TrophyStepView>& step : _steps) {
        if (TrophyStepView* view = step.Get(); view && view->StepId() == stepId) return view;
    }
    return nullptr;
}

void TrophyRoadPopup::TakeRoadReward(int stepId, bool isVip) {
    // TakeStepReward does not check the state itself, so a click on a button that is out of date
    // has to end here.
    if (!_road || _road->getStepState(stepId, isVip) != RoadState::CanCollect) return;
    const TrophyRewards* step = _road->getStepRewards(stepId);
    if (!step) return;
    const TrophyStepView* view = FindStep(stepId);
    // Has to come before the take: the grant changes the balances, and a counter that is not yet
    // waiting would show the new number ahead of the icons.
    std::vector<CreditedRewardFlight> flights =
        ReadyFlights(isVip ? step->RewardsVip : step->Rewards, view ? view->Reward(isVip) : nullptr);
    _road->TakeStepReward(stepId, isVip);
    // Asked after the take, because the manager may have turned it down: without a currency
    // ledger, for instance, no flag is set and the flights start with false.
    StartFlights(flights, _road->IsRewardTaked(stepId, isVip));
    Refresh();
}

void TrophyRoadPopup::TakeLadderReward() {
    if (!_stepLadder) return;
    const int stepId = LadderStepToTake(*_stepLadder, Progress());
    // Only an id above 0 is looked up; a result of 0 ends the take without a grant.
    const ProgressRewards* step = stepId > 0 ? _stepLadder->getStepRewards(stepId) : nullptr;
    if (!step) return;
    std::vector<CreditedRewardFlight> flights = ReadyFlights(step->Rewards, _ladder.Get());
    _stepLadder->TakeStepReward(stepId);
    // For the ladder, the step's state after the take tells whether it went through.
    StartFlights(flights, _stepLadder->getStepState(stepId) == LadderState::Collected);
    Refresh();
}

// A missing ledger and a negative balance both count as 0, so the pictures line and the ladder
// never get a number below 0.
int TrophyRoadPopup::Progress() const {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    return ledger ? std::max(0, ledger->GetCurrency(_progressCurrency)) : 0;
}

bool TrophyRoadPopup::IsVip() const {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    return ledger && ledger->GetCurrency(CURRENCY::Vip) > 0;
}

}  // namespace Tintora::Economy
