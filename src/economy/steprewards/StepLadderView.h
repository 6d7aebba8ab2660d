#pragma once
// The step ladder's card: where the finished pictures stand between the ladder's steps (a bar
// from the last step to the next), the rewards of the step shown, and the take button while a
// reached step is still to take. Past the last step it says that every step reward is taken.

#include <memory>
#include <vector>

#include "economy/steprewards/ProgressRewardsManagerConfig.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace Tintora::Economy {

class IProgressRewardsManager;

// The lowest step reached by that progress and not yet taken; 0 when none. Steps are taken in
// increasing order, so that none is passed over.
int LadderStepToTake(const IProgressRewardsManager& ladder, int progress);

class StepLadderView : public Engine::Component {
public:
    static constexpr const char* ReadyKey = "StepRewardReady";
    static constexpr const char* NextKey = "StepRewardNext";
    static constexpr const char* DoneKey = "StepRewardsDone";

    // Scene settings.
    Engine::Ref<UI::UniversalText> _statusText;
    Engine::Ref<UI::UniversalText> _barText;
    Engine::Ref<Engine::SceneObject> _bar;
    Engine::Ref<Engine::SceneObject> _barFill;
    std::vector<Engine::Ref<UI::IconView>> _rewardViews;
    Engine::Ref<Engine::UI::Button> _takeButton;
    std::shared_ptr<Engine::Material> _grayMat;

    // The ladder at that progress: the step to take, else the next step to reach.
    void Show(const IProgressRewardsManager& ladder, int progress);
    // The step the take button takes; 0 while there is none.
    int StepToTake() const { return _stepToTake; }
    // The object of reward icon i of the step shown, where its flight starts.
    Engine::SceneObject* RewardIcon(size_t index) const;

private:
    void ShowBar(const StepRewardProgress& progress);
    void ShowRewards(const ProgressRewards* step, bool reached);

    int _stepToTake = 0;
    size_t _shown = 0;
};

}  // namespace Tintora::Economy
