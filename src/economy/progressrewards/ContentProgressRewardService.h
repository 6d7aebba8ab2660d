#pragma once
// The rewards along a picture's progress. While the player colours, each time the progress
// passes the next stage's threshold that stage's chest is opened and shown in the reward popup;
// the final chest is given when the picture is finished, and the colouring screen's completion
// waits until it has been shown and closed. One stage at most per progress change; stages already
// passed when a picture opens are not given again. The bar on the colouring screen follows the
// events and tells back its gift animation's length and the opened gift.
//
// Stages wait in a queue while popups are not allowed, and the final stage waits there until the
// completion; the queue is walked one popup after another (touch locked for half a second before
// each, then once no popup is open). A walk that is stopped gives its touch lock back.
//
// What a stage grants and the mark that the picture's stage was taken reach the save document in
// one write, before its popup shows (see ProgressRewardsTaken): a game killed with the popup open
// has given the reward once, and gives it no second time when the picture opens again.
//
// Beyond the basic behaviour: the final reward's wait, and a queue walk, end once no reward popup
// can follow (a stage without an item, an unknown item, rewards locked, no set for the picture);
// a set's thresholds must rise strictly (see ProgressRewardStages); a reward-set index without a
// set is logged and gives nothing. A stage reached while an earlier stage's popup waits for the
// bar's gift animation leaves that popup to show in its turn. The ads service offers no
// interstitials to this game, so none precedes a stage reward.

#include <string>
#include <vector>

#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IContentProgressRewardService.h"
#include "content/IContentLoadService.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/items/IItemsService.h"
#include "economy/progressrewards/ContentProgressRewardServiceConfig.h"
#include "economy/progressrewards/ProgressRewardsTaken.h"
#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "engine/Routine.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy {

class ContentProgressRewardService final : public Core::ServiceWithConfig<ContentProgressRewardServiceConfig>,
                                           public IContentProgressRewardService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::ContentProgressRewardService)
    TINTORA_SERVICE_BIND(IContentProgressRewardService)
    TINTORA_INJECT_SERVICES(ContentProgressRewardService, Core::ServiceWithConfig<ContentProgressRewardServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_popupsManager), TINTORA_INJECT_PRIVATE(_itemsService),
                            TINTORA_INJECT_PRIVATE(_currencyManager), TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* ADDRESS_GIFT = "ItemsBig/Chest_";
    static constexpr const char* CURRENCY_KEY = "DisableProgressReward";
    static constexpr const char* CURRENCY_KEY_VIP = "DisableProgressRewardVip";
    // Before each popup of the queue: touch locked this long, then a look for open popups this often.
    static constexpr double QueueLockSeconds = 0.5;
    static constexpr double QueuePopupCheckSeconds = 0.1;
    static constexpr const char* QueueTouchPlace = "ContentProgressRewardService: ShowNextRewardFromList";

    void Load() override;
    void OnDestroy() override;

    bool RewardsLocked() const override { return _rewardsLocked; }
    void SetRewardsLocked(bool locked) override { _rewardsLocked = locked; }
    bool EnableContentProgress() const override { return _enableContentProgress && !_disabledByCurrency; }
    void SetEnableContentProgress(bool enabled) override;
    bool IsLevelWithoutProgress() const override { return Config().IsLevelWithoutProgress; }
    float DelayPopupShowTime() const override { return _delayPopupShowTime; }
    void SetDelayPopupShowTime(float seconds) override { _delayPopupShowTime = seconds; }
    Engine::Ref<Engine::SceneObject> NextRewardFlyPosition() const override { return _nextRewardFlyPosition; }
    void SetNextRewardFlyPosition(Engine::Ref<Engine::SceneObject> rect) override { _nextRewardFlyPosition = rect; }
    int ProgressRewardState() const override { return _currentLevelType; }
    void SetProgressRewardState(int state) override { _currentLevelType = state; }
    void SetProgressRewardContent(const std::string& contentId) override { _contentId = contentId; }

    Engine::EventSource<int, float, bool>& OnPlayScreenOpened() override { return _onPlayScreenOpened; }
    Engine::EventSource<float>& OnProgressChanged() override { return _onProgressChanged; }
    Engine::EventSource<int>& OnOpenReward() override { return _onOpenReward; }
    Engine::EventSource<int>& OnCheckReward() override { return _onCheckReward; }
    Engine::EventSource<bool>& OnEnableContentProgressChange() override { return _onEnableContentProgressChange; }

    Engine::Task<bool> GiveProgressFinalReward() override;
    void SetCanShowRewardPopup(bool canShow) override;
    void ClearWaitingRewardList() override { _completedStages.clear(); }
    std::vector<std::string> GetGiftAddresses(int stageCount) const override;
    float GetStagePercent(int stage) const override;

    int CurrentStage() const override { return _currentStage; }
    std::optional<ProgressRewardOpening> OpenedPicture() const override { return _opened; }
    const std::vector<int>& WaitingStages() const { return _completedStages; }
    const ProgressRewardsTaken& TakenStages() const { return _taken; }

    // The colouring screen's progress events (also subscribed on the event bus at load).
    void HandleOnPlayScreenOpened(float progress);
    void HandleOnProgressChanged(float progress);

private:
    void RefuseUnorderedSets();
    void ParseRewardPopup();
    bool DisableByCurrency() const;
    int BalanceOf(const char* currencyName) const;
    int FinalStage() const { return static_cast<int>(_stages.size()) - 1; }
    // Stages already taken on the open picture count as passed.
    void ApplyTakenStages();
    // A picture deleted or restarted gives its stages anew.
    void FollowPictureDeletions();
    void ForgetPicture(const std::string& contentId);
    // True when a popup was started or scheduled.
    bool GiveRewardByStage(int stage, bool fromComplete);
    // The chest opened and the stage marked taken, in one write of the save document.
    DropTableRewardData OpenStageChest(int stage, ItemModel& item, const ProgressStageRewards& config);
    OpenRewardPopupData StagePopupData(const ItemModel& item, DropTableRewardData rewards,
                                       const ProgressStageRewards& config);
    void ShowStagePopup(int stage, OpenRewardPopupData data, double delaySeconds);
    Engine::Task<void> ShowStagePopupAsync(int stage, OpenRewardPopupData data, double delaySeconds);
    void QueueOnce(int stage);
    // Walks the waiting queue unless a walk is on its way.
    void ShowNextReward();
    Engine::Routine ShowNextRewardFromList();
    // No stage waits, no popup is on its way and no walk runs.
    bool NothingToCome() const;
    bool AnyPopupShowing() const;

    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<IItemsService> _itemsService;
    Engine::Ref<ICurrencyManager> _currencyManager;
    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::SubscriptionId _deletedSubscription = 0;
    Engine::SubscriptionId _restartedSubscription = 0;

    bool _enableContentProgress = false;
    bool _disabledByCurrency = false;
    bool _subscribed = false;
    int _currentLevelType = 0;
    std::string _contentId;
    std::vector<ProgressStageRewards> _stages;
    int _currentStage = 0;
    std::vector<int> _completedStages;
    bool _canShowRewardPopup = true;
    POPUP _popup = POPUP::OpenReward;
    bool _isUseCoins = false;
    bool _rewardsLocked = false;
    float _delayPopupShowTime = 0.0f;
    Engine::Ref<Engine::SceneObject> _nextRewardFlyPosition;
    ProgressRewardsTaken _taken;
    std::optional<ProgressRewardOpening> _opened;
    // Stage popups asked for and not shown (or failed) yet.
    int _popupsOnTheirWay = 0;
    bool _walking = false;
    Engine::RoutineHandle _walk;

    Engine::EventSource<int, float, bool> _onPlayScreenOpened;
    Engine::EventSource<float> _onProgressChanged;
    Engine::EventSource<int> _onOpenReward;
    Engine::EventSource<int> _onCheckReward;
    Engine::EventSource<bool> _onEnableContentProgressChange;
};

}  // namespace Tintora::Economy
