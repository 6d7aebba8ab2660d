#pragma once
// What the colouring screen and its progress-reward bar ask of the rewards along a picture's
// progress: which reward set and picture the open screen uses, the stages' events, the final
// reward at the end, and what the bar tells back (how long its gift animation plays, where the
// opened gift sits). The economy implements it; the screen looks it up and does without it when
// it is absent.
//
// Stage numbers: 0 to N-1 are the N intermediate stages of the open picture's reward set, N is
// its final stage.

#include <optional>
#include <string>
#include <vector>

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

// The picture open on the colouring screen as its progress-reward bar is built for it.
struct ProgressRewardOpening {
    int stageCount = 0;
    float progress = 0.0f;
    bool hasFinalReward = false;
};

class IContentProgressRewardService {
    TINTORA_BINDABLE(Tintora::Economy::IContentProgressRewardService)
public:
    virtual ~IContentProgressRewardService() = default;

    // While locked, stages are reached but give nothing.
    virtual bool RewardsLocked() const = 0;
    virtual void SetRewardsLocked(bool locked) = 0;
    // On while the configuration switches the feature on and no switch currency turns it off.
    virtual bool EnableContentProgress() const = 0;
    // Stores true only when asked for and allowed; raises OnEnableContentProgressChange.
    virtual void SetEnableContentProgress(bool enabled) = 0;
    virtual bool IsLevelWithoutProgress() const = 0;
    // Seconds the next stage popup waits before it shows (the bar's gift animation).
    virtual float DelayPopupShowTime() const = 0;
    virtual void SetDelayPopupShowTime(float seconds) = 0;
    // The opened gift: the next stage popup flies its chest from there, then forgets it.
    virtual Engine::Ref<Engine::SceneObject> NextRewardFlyPosition() const = 0;
    virtual void SetNextRewardFlyPosition(Engine::Ref<Engine::SceneObject> rect) = 0;
    // The index of the reward set of the open picture (its difficulty).
    virtual int ProgressRewardState() const = 0;
    virtual void SetProgressRewardState(int state) = 0;
    // The picture the stages given from now on belong to; set before the picture's opening
    // is published.
    virtual void SetProgressRewardContent(const std::string& contentId) = 0;

    // (stage count N, progress, whether the set has a final chest) when a picture opens.
    virtual Engine::EventSource<int, float, bool>& OnPlayScreenOpened() = 0;
    virtual Engine::EventSource<float>& OnProgressChanged() = 0;
    // Raised with the stage whose chest is about to open.
    virtual Engine::EventSource<int>& OnOpenReward() = 0;
    // Raised with the stage whose reward is checked.
    virtual Engine::EventSource<int>& OnCheckReward() = 0;
    virtual Engine::EventSource<bool>& OnEnableContentProgressChange() = 0;

    // Completes (with true) once every pending stage chest and the final chest were shown and no
    // popup is open any more, or at once when no popup can come.
    virtual Engine::Task<bool> GiveProgressFinalReward() = 0;
    // Allows or forbids stage popups; allowing them again shows the stages that waited.
    virtual void SetCanShowRewardPopup(bool canShow) = 0;
    virtual void ClearWaitingRewardList() = 0;
    // The big chest icons of the first reward set with that many intermediate stages, its final
    // chest last; none when no set has that count.
    virtual std::vector<std::string> GetGiftAddresses(int stageCount) const = 0;
    // The threshold of stage i of the open picture, 0 to 1; 0 for a stage it does not have.
    virtual float GetStagePercent(int stage) const = 0;
    // The next stage to be reached on the open picture: stages below it were passed or taken.
    virtual int CurrentStage() const = 0;
    // The last picture opened with progress rewards, at its progress now (for a bar that comes
    // after the opening); none when the open picture has none.
    virtual std::optional<ProgressRewardOpening> OpenedPicture() const = 0;
};

}  // namespace Tintora::Economy
