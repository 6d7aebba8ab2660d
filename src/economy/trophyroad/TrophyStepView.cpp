/*
 * Fills one step's card from its configuration record and lights it when told to; each scene
 * reference may be unset, and then just that part of the card is skipped.
 */
#include "economy/trophyroad/TrophyStepView.h"

#include <string>

#include "engine/SceneObject.h"

namespace Tintora::Economy {

void TrophyStepView::Init(const TrophyRewards& step) {
    _stepId = step.StepId;
    if (UI::UniversalText* text = _stepText.Get()) text->SetText(std::to_string(step.StepId));
    if (TrophyRewardView* common = _common.Get()) common->ShowRewards(step.Rewards);
    if (TrophyRewardView* vip = _vip.Get()) vip->ShowRewards(step.RewardsVip);
}

void TrophyStepView::SetReached(bool reached) {
    if (Engine::SceneObject* card = _reachedCard.Get()) card->SetActive(reached);
}

}  // namespace Tintora::Economy
