#pragma once
// The collect animation of the reward popups: one flight for all the popup's reward views.
// Each view's icon is copied into the icon layer; a reward of one item pulses and later flies
// upward by itself, a reward of two or more shrinks its big icon away and bursts into up to
// five small copies that spread around it and then fly upward one after another, to the
// anchored position (0, height + 960). Views are prepared from the last to the first and
// animated from the first to the last. The flight is complete before its finish callback runs.
//
// With one view of five or more items: burst 5 x 0.05 s, pause 0.55 s, fly-away 5 x 0.05 s,
// final wait 0.95 s. With no views, or an icon that can't be created, it ends at once.

#include <string>
#include <vector>

#include "core/contracts/IRewardView.h"
#include "engine/Prefabs.h"
#include "ui/iconsfly/FlightControllerBase.h"

namespace Tintora::UI {

class OpenRewardCurrencyFly final : public FlightControllerBase {
public:
    static constexpr int MaxIconCount = 20;
    static constexpr int MaxSmallIcons = 5;
    static constexpr float SmallIconShare = 0.7f;
    static constexpr float BurstDistanceDivisor = 2.5f;
    static constexpr float FlyAwayHeight = 960.0f;

    OpenRewardCurrencyFly(std::vector<Engine::Ref<Economy::IRewardView>> rewardViews, float flyTime,
                          std::string particlePath, std::optional<Engine::Vector3> targetPosition,
                          FlightCallback callbackOnStart = {}, FlightCallback callbackOnFinish = {},
                          std::shared_ptr<TriggerConditionBase> triggerCondition = {});

    float GetFlyTime() const override;
    Engine::Task<void> Play(IconContainerFactory getContainer) override;

    // The burst target of small icon k of n (from 0) around anchored position origin, for a
    // small icon of the given width: the direction (1, 1) turned by (180 div n) (k + 1) radians.
    static Engine::Vector2 BurstPosition(Engine::Vector2 origin, float width, int k, int n);

private:
    // What one reward view flies: read once, while the flight is prepared.
    struct ViewFlight {
        int itemCount = 0;
        Engine::Ref<IconContainer> big;
        Engine::Ref<Engine::SceneObject> bigRect;
        std::vector<Engine::Ref<IconContainer>> smalls;
        std::vector<Engine::Ref<Engine::SceneObject>> smallRects;
        std::vector<Engine::Vector2> burstPositions;
    };

    ViewFlight Prepare(const Economy::IRewardView& view, IconContainerFactory& getContainer,
                       std::vector<Engine::InstantiateOperation>& loads) const;
    void ShrinkOrPulse(const ViewFlight& flight) const;
    void Burst(ViewFlight& flight, size_t pass) const;
    // True when the pass launched a small icon (which is followed by a short wait).
    bool FlyAway(const ViewFlight& flight, size_t pass) const;
    static void DestroyContainers(const std::vector<ViewFlight>& flights);

    float _oneIconDelayTime = 0.0f;
    std::vector<Engine::Ref<Economy::IRewardView>> _rewardViews;
    std::string _particlePath;
};

}  // namespace Tintora::UI
