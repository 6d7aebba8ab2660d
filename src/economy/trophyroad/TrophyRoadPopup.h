#pragma once
// The trophy road (POPUP::PopupTrophyRoad): the month's road as a list of its steps (the pictures
// each needs, its common and its VIP reward, each in its state), the season's end, the pictures
// finished, and the step ladder's card. A take button takes the next reward of its track; its
// icons fly from the reward to the counters, and the list shows what changed. Without the
// trophy road service the popup closes.

#include <any>
#include <vector>

#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class IProgressRewardsManager;
class ITrophyRoadRewardsManager;
class StepLadderView;
class TrophyStepView;

class TrophyRoadPopup : public UI::Popup {
public:
    static constexpr const char* LogPrefix = "TrophyRoadPopup: ";
    static constexpr const char* StepAddress = "TrophyRoad/Step";
    static constexpr const char* SeasonEndsKey = "TrophySeasonEnds";
    static constexpr const char* PicturesKey = "TrophyPictures";
    // The season's last day as "30 April".
    static constexpr const char* SeasonDatePattern = "d MMMM";
    // The counters hold back their numbers for the icons of this reason.
    static constexpr const char* FlightReason = "ProgressRewards";

    // Scene settings.
    Engine::Ref<Engine::SceneObject> _stepsContent;
    Engine::Ref<UI::UniversalText> _seasonEndText;
    Engine::Ref<UI::UniversalText> _picturesText;
    Engine::Ref<StepLadderView> _ladder;
    // The balance the ladder's steps and the pictures line count.
    CURRENCY _progressCurrency = CURRENCY::ContentCompleted;

    void Show(const std::any& data) override;

    const std::vector<Engine::Ref<TrophyStepView>>& Steps() const { return _steps; }
    // A take button's work: the reward is taken when it is the next of its track.
    void TakeRoadReward(int stepId, bool isVip);
    // The ladder's take button: its lowest reached step still to take.
    void TakeLadderReward();

private:
    void BuildSteps();
    void BindTakeButtons(TrophyStepView& step);
    void Refresh();
    void RefreshStep(TrophyStepView& step, bool playerVip);
    TrophyStepView* FindStep(int stepId) const;
    int Progress() const;
    bool IsVip() const;

    ITrophyRoadRewardsManager* _road = nullptr;
    IProgressRewardsManager* _stepLadder = nullptr;
    std::vector<Engine::Ref<TrophyStepView>> _steps;
    bool _built = false;
};

}  // namespace Tintora::Economy
