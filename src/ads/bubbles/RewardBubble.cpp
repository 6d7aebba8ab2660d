#include "ads/bubbles/RewardBubble.h"

#include "engine/SceneObject.h"

namespace Tintora::Ads {

void RewardBubble::ShowBubble() {
    GameObject().SetActive(true);
    if (Engine::Animator* animator = Animator.Get()) animator->Play(ShowState);
}

void RewardBubble::HideBubble() {
    if (!GameObject().ActiveSelf()) return;
    // A view whose screen is hidden plays nothing, so its hide would never end.
    Engine::Animator* animator = Animator.Get();
    if (animator && GameObject().ActiveInHierarchy()) {
        animator->Play(HideState);
    } else {
        OnHideAnimEnd();
    }
}

void RewardBubble::OnHideAnimEnd() { GameObject().SetActive(false); }

}  // namespace Tintora::Ads
