#pragma once
// RewardBubble: the base of every reward bubble view, all the bubble service talks to. Showing
// activates the view and plays its show state; hiding plays its hide state, whose end calls
// OnHideAnimEnd to deactivate the view. A view without an animator shows and hides at once.

#include "ads/bubbles/RewardBubbleServiceConfig.h"
#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"

namespace Tintora::Ads {

class RewardBubble : public Engine::Component {
public:
    // The animator states, named as the members of AnimRewardBubble.
    enum class AnimRewardBubble { ButtonBoosterShow = 0, ButtonBoosterHide = 1 };
    static constexpr const char* ShowState = "ButtonBoosterShow";
    static constexpr const char* HideState = "ButtonBoosterHide";

    // ---- scene values ----
    PLACE Place = PLACE::Loading;
    Engine::Ref<Engine::Animator> Animator;

    virtual void ShowBubble();
    virtual void HideBubble();
    // The service hands the view its data when the bubble is set up.
    virtual void UpdateConfig(const BubbleData& data) = 0;
    // Whether the view can be offered now.
    virtual bool BubbleIsReady() = 0;

    // Called at the end of the hide state.
    void OnHideAnimEnd();
};

}  // namespace Tintora::Ads
