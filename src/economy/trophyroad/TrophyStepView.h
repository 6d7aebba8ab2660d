#pragma once
// One step of the trophy road in its popup: the pictures the step needs, its common reward and
// its VIP reward, on a card that lights up once the step is reached.

#include "economy/trophyroad/TrophyRewardView.h"
#include "economy/trophyroad/TrophyRoadRewardsManagerConfig.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class TrophyStepView : public Engine::Component {
public:
    // Scene settings.
    Engine::Ref<UI::UniversalText> _stepText;
    Engine::Ref<Engine::SceneObject> _reachedCard;
    Engine::Ref<TrophyRewardView> _common;
    Engine::Ref<TrophyRewardView> _vip;

    // Shows the step's number and both rewards.
    void Init(const TrophyRewards& step);
    void SetReached(bool reached);
    int StepId() const { return _stepId; }
    // The view of the common or the VIP reward; null when the template has none.
    TrophyRewardView* Reward(bool isVip) const { return isVip ? _vip.Get() : _common.Get(); }

private:
    int _stepId = 0;
};

}  // namespace Tintora::Economy
