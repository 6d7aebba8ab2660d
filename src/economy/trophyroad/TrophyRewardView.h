#pragma once
// One reward of a trophy-road step, its common or its VIP reward: the rewards' icons over their
// counts, and its look: out of reach (grey), to take (the take button), reached behind an
// earlier step still to take ("Ready"), taken (faded under a tick), or kept for VIP players
// (grey under a lock).

#include <memory>
#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/IconLoader.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace Tintora::Economy {

class TrophyRewardView : public Engine::Component {
public:
    enum class Look { NotReached, Take, Ready, Collected, Locked };

    // Scene settings.
    // One per reward currency, in the rewards' order.
    std::vector<Engine::Ref<UI::IconView>> _rewardViews;
    Engine::Ref<Engine::UI::Button> _takeButton;
    Engine::Ref<Engine::SceneObject> _readyMark;
    Engine::Ref<Engine::SceneObject> _collectedMark;
    Engine::Ref<Engine::SceneObject> _lockedMark;
    std::shared_ptr<Engine::Material> _grayMat;

    // Shows the rewards, as many as there are slots.
    void ShowRewards(const std::vector<CurrencyReward>& rewards);
    void ShowLook(Look look);
    Look CurrentLook() const { return _look; }
    // The object of reward icon i, where its flight starts; null past the rewards shown.
    Engine::SceneObject* RewardIcon(size_t index) const;

private:
    // The rewards' icons and counts in the look's colours: grey out of reach.
    void PaintRewards();
    void PaintReward(size_t index);
    bool IsGrey() const { return _look == Look::NotReached || _look == Look::Locked; }

    size_t _shown = 0;
    Look _look = Look::NotReached;
};

}  // namespace Tintora::Economy
