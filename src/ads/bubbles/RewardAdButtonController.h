#pragma once
// RewardAdButtonController: the reward bubbles of one screen. Each time it is enabled it hides
// its views and hands them to the bubble service, which starts their cycle (not while boosters
// are unlimited); when a picture is completed it hides every view at once and resets the
// service; disabled (its screen hidden or gone) it resets the service unless another screen's
// controller has taken the service over meanwhile.

#include <optional>
#include <string>
#include <vector>

#include "ads/bubbles/RewardBubble.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class RewardAdButtonController final : public Engine::Component {
public:
    static constexpr const char* MissingViewError = "RewardAdButtonController: Can't find bubble object for place :";

    // ---- scene values ----
    std::vector<Engine::Ref<RewardBubble>> _bubbleObjects;

    // The first view whose object is named exactly so, or none (with an error log).
    RewardBubble* GetBubbleObject(const std::string& bubblePlace) const;
    void DisableBubbles();
    // Deactivates every view at once, without its hide animation.
    void DisableAllBubble();
    bool Inited() const { return _inited; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowCompletion();
    void StopFollowingCompletion();

    bool _inited = false;
    Engine::Ref<Coloring::IGameFieldScreen> _gameFieldScreen;
    std::optional<Engine::SubscriptionId> _completedSubscription;
};

}  // namespace Tintora::Ads
