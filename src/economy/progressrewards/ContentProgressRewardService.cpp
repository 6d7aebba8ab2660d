/*
 * Gives the player a chest for each stage of progress in a picture and one more for finishing it.
 * Opening the play screen builds _stages with the final reward as last entry, progress events give
 * the stage at _currentStage, and GiveProgressFinalReward closes the picture. All three ways of
 * giving lead through GiveRewardByStage, which either puts the stage in _completedStages or opens
 * its chest, saves, and sends a popup on its way. Each shown popup restarts the queue walk, which
 * hands out the waiting stages one at a time. _completedStages, _walking and _popupsOnTheirWay
 * together tell the final reward when it may stop waiting.
 */
#include "economy/progressrewards/ContentProgressRewardService.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "core/constants/EnumNames.h"
#include "core/events/EventsManager.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "economy/progressrewards/ProgressRewardStages.h"
#include "economy/progressrewards/StageRewardContents.h"
#include "engine/Log.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"

namespace Tintora::Economy {
namespace {

constexpr const char* LogPrefix = "ContentProgressRewardService: ";

// The queue walk's touch lock, given back however the walk ends (also when it is stopped).
class QueueWalkScope {
public:
    // Holds the flag by reference, so the flag's owner must outlive the scope. While it is true,
    // ShowNextReward starts no second walk.
    explicit QueueWalkScope(bool& walking) : _walking(walking) { _walking = true; }
    ~QueueWalkScope() {
        Unlock();
        _walking = false;
    }
    QueueWalkScope(const QueueWalkScope&) = delete;
    QueueWalkScope& operator=(const QueueWalkScope&) = delete;
    // Repeated calls do nothing, so each LockTouch is matched by exactly one UnlockTouch, whether
    // the walk unlocks itself or the destructor does.
    void Lock() {
        if (_locked) return;
        Core::UITouchBlockerHandler::LockTouch(ContentProgressRewardService::QueueTouchPlace);
        _locked = true;
    }
    void Unlock() {
        if (!_locked) return;
        Core::UITouchBlockerHandler::UnlockTouch(ContentProgressRewardService::QueueTouchPlace);
        _locked = false;
    }

private:
    bool& _walking;
    bool _locked = false;
};

}  // namespace

// ---- loading ----

void ContentProgressRewardService::Load() {
    Engine::Log::Info("ContentProgressRewardService Load", this);
    LoadServiceConfig();
    _enableContentProgress = Config().EnableContentProgress;
    ParseRewardPopup();
    RefuseUnorderedSets();
    // Needed before DisableByCurrency below, which reads balances through it.
    if (!_currencyManager) _currencyManager = Core::ServiceLocator::Get<ICurrencyManager>(true);
    // Switched off by configuration, the service still reports itself loaded, but it reads no
    // record of taken stages and follows no events.
    if (!_enableContentProgress) {
        ServiceLoadingComplete();
        return;
    }
    _disabledByCurrency = DisableByCurrency();
    _rewardsLocked = false;
    // Loaded before the events are followed, because HandleOnPlayScreenOpened asks this record
    // which stage comes next.
    if (_saveService) _saveService->RegisterAndLoad(ProgressRewardsTaken::SaveKey, _taken);
    FollowPictureDeletions();
    auto& events = Core::EventsManager::Instance();
    events.Subscribe<float>(ProgressEvents::PlayScreenOpen, *this, &ContentProgressRewardService::HandleOnPlayScreenOpened);
    events.Subscribe<float>(ProgressEvents::ProgressChanged, *this, &ContentProgressRewardService::HandleOnProgressChanged);
    _subscribed = true;
    const ICoinsService* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    // Without a running coins service, StagePopupData leaves the coins out of what the popup
    // shows.
    _isUseCoins = coins && coins->ServiceEnable();
    if (!Config().InterstitialOnStart.empty()) {
        Engine::Log::Info(std::string(LogPrefix) + "the ads service offers no interstitials; none is shown at " +
                              Config().InterstitialOnStart,
                          this);
    }
    ServiceLoadingComplete();
}

void ContentProgressRewardService::FollowPictureDeletions() {
    _contentLoadService = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    ContentApp::IContentLoadService* contents = _contentLoadService.Get();
    if (!contents) return;
    // A deleted picture and a restarted one are treated alike: their taken stages are forgotten,
    // so they can be earned again. The handler captures a bare this, which is why OnDestroy must
    // unsubscribe both.
    auto forget = [this](const std::string& contentId) { ForgetPicture(contentId); };
    _deletedSubscription = contents->ContentDeletedEvent().Subscribe(forget);
    _restartedSubscription = contents->ContentProgressDeletedEvent().Subscribe(forget);
}

void ContentProgressRewardService::OnDestroy() {
    if (ContentApp::IContentLoadService* contents = _contentLoadService.Get()) {
        contents->ContentDeletedEvent().Unsubscribe(_deletedSubscription);
        contents->ContentProgressDeletedEvent().Unsubscribe(_restartedSubscription);
    }
    // False when Load returned early, in which case there is nothing to take back.
    if (_subscribed) {
        auto& events = Core::EventsManager::Instance();
        events.UnSubscribe<float>(ProgressEvents::PlayScreenOpen, *this, &ContentProgressRewardService::HandleOnPlayScreenOpened);
        events.UnSubscribe<float>(ProgressEvents::ProgressChanged, *this, &ContentProgressRewardService::HandleOnProgressChanged);
        _subscribed = false;
    }
    Core::ServiceWithConfig<ContentProgressRewardServiceConfig>::OnDestroy();
}

void ContentProgressRewardService::ParseRewardPopup() {
    const std::string& name = Config().RewardPopup;
    if (name.empty()) return;
    const std::optional<POPUP> popup = ParseEnum<POPUP>(name);
    // A name that parses to the value 0 counts as no popup. In that case, as with an empty name,
    // _popup keeps the value it had.
    if (popup && static_cast<int>(*popup) != 0) {
        _popup = *popup;
    } else {
        Engine::Log::Warning(std::string(LogPrefix) + "RewardPopup " + name + " names no popup; OpenReward shows the stages",
                             this);
    }
}

void ContentProgressRewardService::RefuseUnorderedSets() {
    std::vector<ProgressRewardSet>& sets = MutableConfig().ProgressRewards;
    for (size_t i = 0; i < sets.size(); ++i) {
        for (const std::string& refused : RefuseUnorderedStages(sets[i])) {
            // The logged index is the same number by which _currentLevelType picks a set.
            Engine::Log::Error(Engine::Format("{0}reward set {1}: {2}", LogPrefix, i, refused), this);
        }
    }
}

int ContentProgressRewardService::BalanceOf(const char* currencyName) const {
    const std::optional<CURRENCY> currency = ParseEnum<CURRENCY>(currencyName);
    // A missing currency manager and a name that is no currency give the same UnknownBalance.
    return _currencyManager && currency ? _currencyManager->GetCurrency(currency) : ICurrencyManager::UnknownBalance;
}

bool ContentProgressRewardService::DisableByCurrency() const {
    // A Vip balance counts only when the configuration asks for it; the two currencies below
    // switch the rewards off whenever either balance is above 0.
    if (Config().DisableIfVip && _currencyManager && _currencyManager->GetCurrency(CURRENCY::Vip) > 0) return true;
    return BalanceOf(CURRENCY_KEY) > 0 || BalanceOf(CURRENCY_KEY_VIP) > 0;
}

// ---- the interface ----

void ContentProgressRewardService::SetEnableContentProgress(bool enabled) {
    // The caller can only switch off what is allowed: true still ends as false when the
    // configuration or a currency forbids the rewards. The event is raised even when the value
    // stays the same.
    _enableContentProgress = enabled && Config().EnableContentProgress && !_disabledByCurrency;
    _onEnableContentProgressChange.Raise(_enableContentProgress);
}

float ContentProgressRewardService::GetStagePercent(int stage) const {
    // An index out of range gives 0, which almost any progress reaches, so a caller that compares
    // progress with the result must check the range itself, as HandleOnProgressChanged does.
    if (stage < 0 || stage >= static_cast<int>(_stages.size())) return 0.0f;
    return StagePercent(_stages[static_cast<size_t>(stage)]);
}

std::vector<std::string> ContentProgressRewardService::GetGiftAddresses(int stageCount) const {
    for (const ProgressRewardSet& set : Config().ProgressRewards) {
        // The set is chosen by its number of intermediate stages and the first match wins,
        // whatever _currentLevelType is. A stageCount of 3 returns 4 addresses, the final reward's
        // last; no match returns an empty list.
        if (static_cast<int>(set.Stages.size()) != stageCount) continue;
        std::vector<std::string> addresses;
        for (const ProgressStageRewards& stage : set.Stages) addresses.push_back(ADDRESS_GIFT + stage.ItemId);
        addresses.push_back(ADDRESS_GIFT + set.FinalReward.ItemId);
        return addresses;
    }
    return {};
}

void ContentProgressRewardService::SetCanShowRewardPopup(bool canShow) {
    // Only the change from forbidden to allowed starts the queue; repeating true does nothing.
    const bool allowedNow = canShow && !_canShowRewardPopup;
    _canShowRewardPopup = canShow;
    if (allowedNow) ShowNextReward();
}

// ---- the picture's progress ----

void ContentProgressRewardService::HandleOnPlayScreenOpened(float progress) {
    // Balances may have changed since Load, so the decision is made afresh for each opened
    // picture.
    if (Config().EnableContentProgress) _disabledByCurrency = DisableByCurrency();
    // Cleared before the early returns below, so a picture without rewards does not inherit the
    // stages or the queue of the one before.
    _stages.clear();
    _completedStages.clear();
    _currentStage = 0;
    _opened.reset();
    if (!EnableContentProgress() || Config().ProgressRewards.empty()) return;
    const std::vector<ProgressRewardSet>& sets = Config().ProgressRewards;
    if (_currentLevelType < 0 || _currentLevelType >= static_cast<int>(sets.size())) {
        // The list is known not to be empty here, so size() - 1 cannot wrap. Listeners are still
        // told of the opening, with 0 stages and no final reward.
        Engine::Log::Error(Engine::Format("{0}there is no reward set {1} (the sets are 0 to {2}); the picture gives no "
                                          "progress rewards",
                                          LogPrefix, _currentLevelType, sets.size() - 1),
                           this);
        _onPlayScreenOpened.Raise(0, progress, false);
        return;
    }
    const ProgressRewardSet& set = sets[static_cast<size_t>(_currentLevelType)];
    _stages = set.Stages;
    // Stage numbers index this list: with 3 intermediate stages they are 0 to 2 and the final
    // reward is 3.
    _stages.push_back(set.FinalReward);
    const int intermediate = static_cast<int>(set.Stages.size());
    // Only the intermediate stages are searched; ApplyTakenStages may then move the start further
    // on.
    _currentStage = FirstStageAbove(set.Stages, progress);
    ApplyTakenStages();
    _opened = ProgressRewardOpening{intermediate, progress, !set.FinalReward.ItemId.empty()};
    _onPlayScreenOpened.Raise(intermediate, progress, _opened->hasFinalReward);
}

void ContentProgressRewardService::ApplyTakenStages() {
    // The record can only move the start forward: if progress points to stage 1 but stage 1 is
    // marked as taken and 2 comes next, the picture goes on with 2. Without this, a picture
    // reopened with older progress would pay the same chest twice.
    if (!_contentId.empty()) _currentStage = std::max(_currentStage, _taken.NextStage(_contentId));
}

void ContentProgressRewardService::ForgetPicture(const std::string& contentId) {
    // Saves only when Forget reports that there was something to drop.
    if (_taken.Forget(contentId) && _saveService) _saveService->Save(false);
}

void ContentProgressRewardService::HandleOnProgressChanged(float progress) {
    if (!EnableContentProgress()) return;
    // At most one stage is given per event. With thresholds at 0.3 and 0.6, a jump from 0.2 to 0.7
    // gives the first stage now and the second at the next event.
    if (!_stages.empty() && _currentStage <= FinalStage() && progress >= GetStagePercent(_currentStage)) {
        GiveRewardByStage(_currentStage, false);
        // Moves on whatever the outcome: a queued stage is now the queue's business, and a refused
        // one is not tried again from here.
        ++_currentStage;
    }
    if (_opened) _opened->progress = progress;
    _onProgressChanged.Raise(progress);
}

// ---- giving a stage ----

bool ContentProgressRewardService::GiveRewardByStage(int stage, bool fromComplete) {
    // True means that a popup is on its way and will walk the queue again itself. False covers
    // everything else: a stage out of range, queued, locked or without a usable item.
    if (!EnableContentProgress() || stage < 0 || stage >= static_cast<int>(_stages.size())) return false;
    // A delay left over from an earlier stage must not carry over; only one set from here on, such
    // as during the events below, reaches ShowStagePopup.
    _delayPopupShowTime = 0.0f;
    if (!_canShowRewardPopup) {
        _completedStages.push_back(stage);
        return false;
    }
    // Reached by progress alone, the final stage waits in the queue. The walk and
    // GiveProgressFinalReward pass true, otherwise the walk would put the stage back each time it
    // took it out.
    if (stage == FinalStage() && !fromComplete) {
        QueueOnce(stage);
        return false;
    }
    _onCheckReward.Raise(stage);
    _onOpenReward.Raise(stage);
    // Checked after both events, so listeners hear of the stage even while rewards are locked. A
    // locked stage is not queued.
    if (_rewardsLocked) return false;
    // A copy, because opening the chest runs other services' code, and _stages is rebuilt whenever
    // a play screen opens.
    const ProgressStageRewards config = _stages[static_cast<size_t>(stage)];
    if (config.ItemId.empty() || config.ItemGroup.empty()) {
        Engine::Log::Warning(Engine::Format("{0}Stage {1} Item is null: {2} g: {3}", LogPrefix, stage, config.ItemId,
                                            config.ItemGroup),
                             this);
        return false;
    }
    ItemModel* item = _itemsService ? _itemsService->GetItem(config.ItemId, config.ItemGroup) : nullptr;
    if (!item) {
        Engine::Log::Error(Engine::Format("{0}Stage {1} Can't find item: {2} {3}", LogPrefix, stage, config.ItemId,
                                          config.ItemGroup),
                           this);
        return false;
    }
    Engine::Log::Info(Engine::Format("{0}Stage {1} give reward item: {2} {3}", LogPrefix, stage, config.ItemId,
                                     config.ItemGroup),
                      this);
    DropTableRewardData rewards = OpenStageChest(stage, *item, config);
    // The chest is opened and written before its popup starts, so the popup shows an outcome that
    // no longer depends on it.
    ShowStagePopup(stage, StagePopupData(*item, std::move(rewards), config), _delayPopupShowTime);
    return true;
}

DropTableRewardData ContentProgressRewardService::OpenStageChest(int stage, ItemModel& item,
                                                                 const ProgressStageRewards& config) {
    // The mark, the chest and what it granted reach the device in one write, made when the hold
    // ends and in place of any write waiting for its moment: before the picture's own files can
    // hold the progress past the stage.
    const Core::SaveWriteHold hold(_saveService.Get());
    // A picture without an id leaves no mark, so nothing about its stages is remembered.
    if (!_contentId.empty()) _taken.MarkTaken(_contentId, stage);
    // The chest is added to the player's items before it is used: with none held, the count is 1
    // when UseItem runs. _itemsService needs no null check here, as the item came from it.
    item.SetCount(item.Count() + 1);
    DropTableRewardData rewards = _itemsService->UseItem(item, config.CanCollectFree);
    if (_saveService) _saveService->SaveNow();
    Engine::Log::Info(Engine::Format("{0}Stage {1} of {2} gave {3}{4}", LogPrefix, stage, _contentId,
                                     DescribeRewards(rewards), config.CanCollectFree ? "" : " (to be collected)"),
                      this);
    return rewards;
}

OpenRewardPopupData ContentProgressRewardService::StagePopupData(const ItemModel& item, DropTableRewardData rewards,
                                                                 const ProgressStageRewards& config) {
    OpenRewardPopupData data;
    data.IconPath = item.GetIconAddress(true);
    // This changes only what is displayed; the chest has been opened by now.
    data.RewardsData = _isUseCoins ? std::move(rewards) : WithoutCoins(rewards);
    data.AdsMultiplier = config.AdsMultiplier;
    data.CanCollectReward = config.CanCollectFree;
    data.ShowInterstitialOnClose = config.ShowInterstitialOnClose;
    // The start position serves one popup and is then cleared, so the next one does not fly from
    // the same place unless it is set again.
    if (_nextRewardFlyPosition) {
        data.SpawnType = OpenRewardPopupData::SpawnTypes::Flying;
        data.StartRect = _nextRewardFlyPosition;
        _nextRewardFlyPosition = {};
    }
    return data;
}

void ContentProgressRewardService::ShowStagePopup(int stage, OpenRewardPopupData data, double delaySeconds) {
    if (delaySeconds != 0.0) {
        // The walk would show the next stage over the gift animation; the delayed show walks on.
        StopRoutine(_walk);
        _walk = {};
    }
    // Counted before the task starts, so NothingToCome cannot turn true between giving the stage
    // and showing it. ShowStagePopupAsync takes it back on every path where the service still
    // exists.
    ++_popupsOnTheirWay;
    ShowStagePopupAsync(stage, std::move(data), delaySeconds).Forget();
}

Engine::Task<void> ContentProgressRewardService::ShowStagePopupAsync(int stage, OpenRewardPopupData data,
                                                                     double delaySeconds) {
    // The service may be destroyed while the task waits, so self is tested after each wait before
    // any member is touched.
    const Engine::Ref<ContentProgressRewardService> self(*this);
    try {
        if (delaySeconds > 0.0) co_await Engine::Tasks::DelayRealSeconds(delaySeconds);
        if (UI::IPopupsManager* popups = self ? _popupsManager.Get() : nullptr) {
            co_await popups->ShowPopupAsync(_popup, UI::PopupShow::STACK, std::any(std::move(data)));
        } else if (self) {
            Engine::Log::Error(std::string(LogPrefix) + "there is no popups manager to show the stage reward", this);
        }
    } catch (...) {
        // Without this, a failed popup would stay counted and GiveProgressFinalReward would wait
        // for it forever.
        if (self) --_popupsOnTheirWay;
        throw;
    }
    if (!self) co_return;
    --_popupsOnTheirWay;
    if (_popupsManager && _popupsManager->IsPopupShowing(_popup)) {
        Engine::Log::Info(Engine::Format("{0}Stage {1} reward popup shown", LogPrefix, stage), this);
    }
    // Continues the queue after a walk that ended because its stage produced this popup.
    ShowNextReward();
}

// ---- the waiting queue ----

void ContentProgressRewardService::QueueOnce(int stage) {
    // The final stage can arrive twice, once by progress and once by completion, but must be given
    // once.
    if (std::ranges::find(_completedStages, stage) == _completedStages.end()) _completedStages.push_back(stage);
}

void ContentProgressRewardService::ShowNextReward() {
    // One walk at a time is enough: a running one rechecks the queue on every round and so picks
    // up stages added meanwhile.
    if (_completedStages.empty() || !_canShowRewardPopup || _walking) return;
    if (!IsActiveAndEnabled()) return;
    _walk = StartRoutine(ShowNextRewardFromList());
}

Engine::Routine ContentProgressRewardService::ShowNextRewardFromList() {
    QueueWalkScope walk(_walking);
    while (!_completedStages.empty()) {
        // Touches are blocked only for the short pause before a stage. They are free again while
        // waiting for open popups, which the player may have to close.
        walk.Lock();
        co_await Engine::WaitForRealSeconds{QueueLockSeconds};
        walk.Unlock();
        while (AnyPopupShowing()) co_await Engine::WaitForRealSeconds{QueuePopupCheckSeconds};
        // Both can change during the waits: opening another picture clears the queue, and front()
        // on an empty one is undefined. When showing is forbidden the stages stay queued until
        // SetCanShowRewardPopup allows it.
        if (_completedStages.empty() || !_canShowRewardPopup) co_return;
        const int stage = _completedStages.front();
        _completedStages.erase(_completedStages.begin());
        // A stage whose popup shows walks the queue again once it is shown; one that yields no
        // popup leaves the walk to go on.
        if (GiveRewardByStage(stage, true)) co_return;
    }
}

bool ContentProgressRewardService::AnyPopupShowing() const {
    const UI::IPopupsManager* popups = _popupsManager.Get();
    // Any popup counts, not just the reward's. Without a popups manager the answer is false, so
    // the waits on it end.
    return popups && popups->IsPopupShowing();
}

bool ContentProgressRewardService::NothingToCome() const {
    // The three parts cover a stage's whole way: waiting in the queue, handled by the walk, and
    // awaiting its popup. Checking the queue alone would miss a stage already taken out of it.
    return _completedStages.empty() && _popupsOnTheirWay == 0 && !_walking;
}

// ---- the final reward ----

Engine::Task<bool> ContentProgressRewardService::GiveProgressFinalReward() {
    if (!EnableContentProgress() || _stages.empty()) co_return true;
    const int finalStage = FinalStage();
    // The next stage lies past the final one only when the final one is marked as taken. It is
    // then also removed from the queue, so that a later walk does not give it again.
    if (!_contentId.empty() && _taken.NextStage(_contentId) > finalStage) {
        // Given already, by a completion that the game did not see to its end.
        std::erase(_completedStages, finalStage);
        co_return true;
    }
    // With nothing waiting, the final reward is given at once. Otherwise it goes last, after the
    // stages still owed: a queue of [1] with final stage 3 becomes [1, 3].
    if (_completedStages.empty()) {
        GiveRewardByStage(finalStage, true);
    } else if (_completedStages.size() == 1 && _completedStages.front() == finalStage) {
        ShowNextReward();
    } else {
        QueueOnce(finalStage);
        ShowNextReward();
    }
    const Engine::Ref<ContentProgressRewardService> self(*this);
    // Holds a Ref instead of this, so the wait ends when the service is destroyed. While popups
    // are forbidden the queue stays filled and the wait goes on until they are allowed.
    std::function<bool()> settled = [self] {
        const ContentProgressRewardService* service = self.Get();
        return !service || service->NothingToCome();
    };
    co_await Engine::Tasks::WaitUntil(settled);
    co_await Engine::Tasks::EndOfFrame();
    std::function<bool()> noPopup = [self] {
        const ContentProgressRewardService* service = self.Get();
        return !service || !service->AnyPopupShowing();
    };
    // The caller continues only after the player has closed the last popup, not as soon as it is
    // shown.
    co_await Engine::Tasks::WaitUntil(noPopup);
    co_return true;
}

}  // namespace Tintora::Economy
