/*
 * Keeps the progress on the monthly road in the save and works out each step's state from it. Step
 * lookups pass through GetRoadRewards and GetCurrentRoadId, where a change of month resets the
 * progress before anything is read. Progress is held in two forms: the highest taken step id of
 * each track, which getStepState reads, and a taken flag per road position, which IsRewardTaked
 * and TakeStepReward read. RecordTaken updates both together.
 */
#include "economy/trophyroad/TrophyRoadRewardsManager.h"

#include <algorithm>

#include "economy/steprewards/StepRewardGrant.h"
#include "engine/Log.h"

namespace Tintora::Economy {
namespace {

bool& TakenFlag(TrophyRoadRewardData& data, bool isVip) { return isVip ? data.IsVipRewardTaked : data.IsCommonRewardTaked; }

}  // namespace

void TrophyRoadRewardsManager::Load() {
    Engine::Log::Info(std::string(LogPrefix) + "Load", this);
    LoadServiceConfig();
    if (_saveService) _saveService->RegisterAndLoad(TrophyRoadRewardsSaveVO::SaveKey, _saveVO);
    // Called for its side effect: progress saved in another month is reset here, before the flags
    // are fitted to the road.
    GetRoadRewards();
    if (FitRewardsData() && _saveService) _saveService->Save(false);
    ServiceLoadingComplete();
}

int TrophyRoadRewardsManager::CurrentMonth() { return Engine::DateTime::Now().Month(); }

const TrophyRoadConfig* TrophyRoadRewardsManager::FindRoad(const std::string& roadId) const {
    const std::vector<TrophyRoadConfig>& roads = Config().TrophyRoadConfig;
    const auto found = std::ranges::find(roads, roadId, &TrophyRoadConfig::RoadId);
    return found == roads.end() ? nullptr : &*found;
}

std::string TrophyRoadRewardsManager::GetCurrentRoadId() {
    const int month = CurrentMonth();
    // With season 4 saved and month 5 on the clock, the progress is cleared first and "road_5" is
    // returned, so the caller never pairs the new road with the old month's progress.
    if (_saveVO.CurrentSeason != month) resetSeasonProgress(month);
    return RoadIdPrefix + std::to_string(month);
}

void TrophyRoadRewardsManager::resetSeasonProgress(int month) {
    Engine::Log::Info(std::string(LogPrefix) + "a new season, month " + std::to_string(month), this);
    _saveVO.CurrentSeason = month;
    _saveVO.LastStepRewardTaken = 0;
    _saveVO.LastVipStepRewardTaken = 0;
    const TrophyRoadConfig* road = FindRoad(RoadIdPrefix + std::to_string(month));
    // Replaces every flag, where a resize would keep last month's. A month without a road gets no
    // flags, but its number is stored all the same, so the reset is not repeated at each lookup.
    _saveVO.RewardsData.assign(road ? road->RewardsSteps.size() : 0, TrophyRoadRewardData{});
    if (_saveService) _saveService->Save(false);
}

const std::vector<TrophyRewards>& TrophyRoadRewardsManager::GetRoadRewards() {
    const std::string roadId = GetCurrentRoadId();
    if (const TrophyRoadConfig* road = FindRoad(roadId)) return road->RewardsSteps;
    // Each lookup of a step comes through here, so a missing road is logged once per road id and
    // not at every call.
    if (_missingRoadLogged != roadId) {
        _missingRoadLogged = roadId;
        Engine::Log::Error(std::string(LogPrefix) + "the configuration has no road " + roadId +
                               ": this month's trophy road is empty",
                           this);
    }
    return _noSteps;
}

bool TrophyRoadRewardsManager::FitRewardsData() {
    // Fetched before the flags' size is read, since this call may itself reset them for a new
    // month.
    const size_t length = GetRoadRewards().size();
    if (_saveVO.RewardsData.size() == length) return false;
    // Flags of positions that remain are kept: going from 10 steps to 12 leaves the first ten as
    // they were and adds two default ones.
    _saveVO.RewardsData.resize(length);
    return true;
}

Engine::DateTime TrophyRoadRewardsManager::GetSeasonEndTime() const {
    const Engine::DateTime now = Engine::DateTime::Now();
    // The calendar gives the length of the month, so February 2024 ends on the 29th.
    const int lastDay = Engine::DateTime::DaysInMonth(now.Year(), now.Month());
    return Engine::DateTime(now.Year(), now.Month(), lastDay, 0, 0, 0, 0, Engine::DateTimeKind::Local);
}

// Turns a step's id into its position on the road. The same position indexes the saved flags,
// which is why their number has to match the road's.
std::optional<size_t> TrophyRoadRewardsManager::StepIndex(int stepId) {
    const std::vector<TrophyRewards>& road = GetRoadRewards();
    const auto found = std::ranges::find(road, stepId, &TrophyRewards::StepId);
    if (found == road.end()) return std::nullopt;
    return static_cast<size_t>(found - road.begin());
}

int TrophyRoadRewardsManager::GetLastTakenStepIndex() {
    // The save holds an id, not a position: on a road of steps 5, 10 and 20 with 10 taken last,
    // the result is 1. The 0 set by a reset matches none of these ids and gives -1.
    const std::optional<size_t> index = StepIndex(_saveVO.LastStepRewardTaken);
    return index ? static_cast<int>(*index) : -1;
}

const TrophyRewards* TrophyRoadRewardsManager::getStepRewards(int stepId) {
    const std::optional<size_t> index = StepIndex(stepId);
    return index ? &GetRoadRewards()[*index] : nullptr;
}

bool TrophyRoadRewardsManager::IsRewardTaked(int stepId, bool isVip) {
    const std::optional<size_t> index = StepIndex(stepId);
    if (!index || *index >= _saveVO.RewardsData.size()) return false;
    return TakenFlag(_saveVO.RewardsData[*index], isVip);
}

TrophyRewards TrophyRoadRewardsManager::getNextStepRewards(int progress) {
    const std::vector<TrophyRewards>& road = GetRoadRewards();
    // Takes the first match in road order, so the result is the nearest step only while the steps
    // are listed by rising id. With 5, 10 and 20, a progress of 10 gives step 10 and 11 gives step
    // 20.
    const auto found = std::ranges::find_if(road, [progress](const TrophyRewards& step) { return step.StepId >= progress; });
    return found == road.end() ? TrophyRewards{} : *found;
}

TrophyRewards TrophyRoadRewardsManager::getPreviousStepRewards(int stepId) {
    const std::vector<TrophyRewards>& road = GetRoadRewards();
    // Searches from the end, so with rising ids the nearest lower step is found: on 5, 10 and 20,
    // step 20 gives 10. Step 5 gives the empty step, whose id 0 tells getStepState that nothing
    // comes before it.
    const auto found = std::ranges::find_if(road.rbegin(), road.rend(),
                                            [stepId](const TrophyRewards& step) { return step.StepId < stepId; });
    return found == road.rend() ? TrophyRewards{} : *found;
}

int TrophyRoadRewardsManager::ProgressBalance() const {
    const ICurrencyManager* ledger = _currencyManager.Get();
    return ledger ? ledger->GetCurrency(Config().ProgressCurrency) : ICurrencyManager::UnknownBalance;
}

bool TrophyRoadRewardsManager::IsVip() const {
    const ICurrencyManager* ledger = _currencyManager.Get();
    return ledger && ledger->GetCurrency(CURRENCY::Vip) > 0;
}

// A step's id is also the balance it needs. With steps 5, 10 and 20, a balance of 12 and nothing
// taken, the common rewards read CanCollect, Available and NotReached; once 5 is taken, 10 becomes
// CanCollect.
ITrophyRoadRewardsManager::STEP_REWARD_STATE TrophyRoadRewardsManager::getStepState(int stepId, bool isVip) {
    if (!StepIndex(stepId)) return STEP_REWARD_STATE::None;
    if (ProgressBalance() < stepId) return STEP_REWARD_STATE::NotReached;
    const int lastTaken = isVip ? _saveVO.LastVipStepRewardTaken : _saveVO.LastStepRewardTaken;
    if (lastTaken >= stepId) return STEP_REWARD_STATE::Collected;
    // An earlier reward of the track is still to take.
    if (lastTaken < getPreviousStepRewards(stepId).StepId) return STEP_REWARD_STATE::Available;
    if (isVip && !IsVip()) return STEP_REWARD_STATE::Available;
    return STEP_REWARD_STATE::CanCollect;
}

void TrophyRoadRewardsManager::TakeStepReward(int stepId, bool isVip) {
    const std::string step = std::to_string(stepId) + (isVip ? " (VIP)" : "");
    Engine::Log::Info(std::string(LogPrefix) + "TakeBonus " + step, this);
    const std::optional<size_t> index = StepIndex(stepId);
    if (!index) {
        Engine::Log::Info(std::string(LogPrefix) + "no rewards at step " + step, this);
        return;
    }
    // The index comes from the road, so the flags need the road's length before they are read with
    // it.
    FitRewardsData();
    if (TakenFlag(_saveVO.RewardsData[*index], isVip)) {
        Engine::Log::Info(std::string(LogPrefix) + "rewards already received, step " + step, this);
        return;
    }
    ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger) {
        Engine::Log::Error(std::string(LogPrefix) + "no currency ledger: step " + step + " is not taken", this);
        return;
    }
    const TrophyRewards& rewards = GetRoadRewards()[*index];
    // The record is handed over as a callback with the position, id and track copied into it, so
    // it does not depend on this method's locals.
    GrantStepRewards(*ledger, _saveService.Get(), isVip ? rewards.RewardsVip : rewards.Rewards, stepId,
                     [this, stepId, isVip, at = *index] { RecordTaken(at, stepId, isVip); });
    // Raised after the grant call returns; the early exits above raise nothing, so listeners are
    // not told of a refused take.
    _rewardsTaked.Raise();
}

void TrophyRoadRewardsManager::RecordTaken(size_t index, int stepId, bool isVip) {
    int& lastTaken = isVip ? _saveVO.LastVipStepRewardTaken : _saveVO.LastStepRewardTaken;
    // The highest id stays: recording step 5 after step 10 leaves 10, so the track does not move
    // back.
    lastTaken = std::max(lastTaken, stepId);
    // Looked up again: what the grants set off may have moved the flags.
    if (index < _saveVO.RewardsData.size()) TakenFlag(_saveVO.RewardsData[index], isVip) = true;
}

}  // namespace Tintora::Economy
