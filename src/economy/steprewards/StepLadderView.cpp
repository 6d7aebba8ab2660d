/*
 * Turns a progress value into what the card shows. Show first finds the step to take, then draws
 * the bar from the steps around the progress, and last picks the status text and the rewards:
 * those of the step to take, else those of the next step in gray. It keeps the step to take and
 * the number of icons shown, which the take button and the reward flight read afterwards, so both
 * are valid for the latest Show.
 */
#include "economy/steprewards/StepLadderView.h"

#include <algorithm>
#include <string>

#include "economy/steprewards/IProgressRewardsManager.h"
#include "economy/views/RewardIcons.h"
#include "engine/SceneObject.h"
#include "ui/text/Translated.h"

namespace Tintora::Economy {
namespace {

using State = IProgressRewardsManager::STEP_REWARD_STATE;
using UI::Translated;

}  // namespace

int LadderStepToTake(const IProgressRewardsManager& ladder, int progress) {
    // A step equal to the progress counts as reached, so asking with step - 1 gives the step
    // below. With steps 5, 10, 15 and 20, progress 17 and step 5 taken, the search starts at 15,
    // moves down to 10, finds 5 Collected and returns 10.
    int step = ladder.getStepRewardsProgress(progress).lastStep;
    if (step == 0 || ladder.getStepState(step) != State::Available) return 0;
    // Down the reached steps while the one below is still to take.
    for (int below = ladder.getStepRewardsProgress(step - 1).lastStep;
         below > 0 && ladder.getStepState(below) == State::Available;
         below = ladder.getStepRewardsProgress(below - 1).lastStep) {
        step = below;
    }
    return step;
}

void StepLadderView::Show(const IProgressRewardsManager& ladder, int progress) {
    _stepToTake = LadderStepToTake(ladder, progress);
    const StepRewardProgress standing = ladder.getStepRewardsProgress(progress);
    if (_takeButton) _takeButton->GameObject().SetActive(_stepToTake > 0);
    ShowBar(standing);
    UI::UniversalText* status = _statusText.Get();
    if (_stepToTake > 0) {
        if (status) status->SetText(Translated(ReadyKey, {std::to_string(_stepToTake)}));
        ShowRewards(ladder.getStepRewards(_stepToTake), true);
    } else if (standing.nextStep > 0) {
        if (status) status->SetText(Translated(NextKey, {std::to_string(standing.nextStep)}));
        ShowRewards(ladder.getStepRewards(standing.nextStep), false);
    } else {
        if (status) status->SetText(Translated(DoneKey, {}));
        ShowRewards(nullptr, false);
    }
}

void StepLadderView::ShowBar(const StepRewardProgress& progress) {
    // Both ends are 0 when no step lies above the progress, and the bar is then hidden. The test
    // also keeps the span below above zero for the division.
    const bool shown = progress.nextStep > progress.lastStep;
    if (Engine::SceneObject* bar = _bar.Get()) bar->SetActive(shown);
    if (!shown) return;
    const float span = static_cast<float>(progress.nextStep - progress.lastStep);
    // From step 10 to step 20, a progress of 14 fills 4 / 10 = 0.4 of the bar. The clamp keeps a
    // progress below zero from giving a negative share before the first step.
    const float share = std::clamp(static_cast<float>(progress.currentStep - progress.lastStep) / span, 0.0f, 1.0f);
    if (Engine::SceneObject* fill = _barFill.Get()) {
        fill->GetRectTransform().anchorMax.x = share;
        fill->SetActive(share > 0.0f);
    }
    if (UI::UniversalText* text = _barText.Get()) {
        text->SetText(std::to_string(progress.currentStep) + " / " + std::to_string(progress.nextStep));
    }
}

void StepLadderView::ShowRewards(const ProgressRewards* step, bool reached) {
    const std::vector<CurrencyReward> none;
    // A null step reads as an empty list, which switches all the icons off; the local list
    // outlives the reference to it.
    const std::vector<CurrencyReward>& rewards = step ? step->Rewards : none;
    // Bounded by both lists: a step with three rewards on a card with two views shows the first
    // two, and rewards[i] stays in range.
    _shown = std::min(rewards.size(), _rewardViews.size());
    const std::shared_ptr<Engine::Material> material = reached ? nullptr : _grayMat;
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(i < _shown);
        if (i >= _shown) continue;
        LoadRewardIcon(*view, rewards[i], material);
        if (Engine::UI::Text* count = view->_countText.Get()) {
            count->SetText(std::to_string(rewards[i].count));
            count->SetMaterial(material);
        }
    }
}

Engine::SceneObject* StepLadderView::RewardIcon(size_t index) const {
    // _shown never exceeds the number of views, so this check also covers the access below.
    if (index >= _shown) return nullptr;
    const UI::IconView* view = _rewardViews[index].Get();
    if (!view) return nullptr;
    return view->_iconParent ? &view->_iconParent->GameObject() : &view->GameObject();
}

}  // namespace Tintora::Economy
