#pragma once
// The flight that makes a balance change visible on an on-screen currency counter: up to ten
// copies of the currency icon appear at a start rect, the top one pops in, then they leave one
// every 0.1 s along the curved path to the target rect, each taking the target's size. The
// counter is told through its waiting record: the first landing starts the record with the
// flight timer's time left, every landing steps it.
//
// With n icons and a pop-in of d seconds, icon i leaves at d + 0.1 i and lands 0.8 s later
// (seconds after the icons exist); the flight completes at d + 0.1 n + 0.8. Each icon reads both
// rects' positions as it leaves, so moving rects are followed (a rect gone keeps its last
// position). The flight is complete before its finish callback runs.
//
// A record the flight could not start (a count below 1, an icon that can't be created, a
// failure, a path cut short) is cancelled, so the counter never waits for icons that won't come.

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyCounterWaitingData.h"
#include "ui/iconsfly/FlightControllerBase.h"

namespace Tintora::UI {

class IIconsFlyService;

class FlyToCounter final : public FlightControllerBase {
public:
    static constexpr int MAX_COUNT = 10;
    static constexpr double ICON_FLY_TIME = 0.8;
    static constexpr double NEXT_ICON_FLY_DELAY = 0.1;
    static constexpr double SizeSeconds = 0.5;

    FlyToCounter(std::shared_ptr<Economy::ICurrencyCounterWaitingData> firstIconTargetCallback, float delay,
                 std::string iconPath, int count, Engine::Ref<Engine::SceneObject> startRect,
                 Engine::Ref<Engine::SceneObject> targetRect, FlightCallback callbackOnStart = {},
                 FlightCallback callbackOnFinish = {}, FlightCallback callbackOnStep = {},
                 std::shared_ptr<TriggerConditionBase> triggerCondition = {});

    float GetFlyTime() const override;
    Engine::Task<void> Play(IconContainerFactory getContainer) override;

    int IconCount() const { return _count; }

protected:
    void ReleaseOnEarlyEnd() override;

private:
    void OnIconLanded(bool first);
    // The rect's layer point now; its last known one once it is gone.
    static Engine::Vector2 LayerPointOf(const Engine::Ref<IIconsFlyService>& service,
                                        const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2& lastKnown);
    static Engine::Vector2 SizeOf(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2& lastKnown);

    float _delay;
    std::string _iconPath;
    int _count;
    Engine::Ref<Engine::SceneObject> _startRectTransform;
    Engine::Ref<Engine::SceneObject> _targetRectTransform;
    std::shared_ptr<Economy::ICurrencyCounterWaitingData> _firstIconTargetCallback;
    bool _recordStarted = false;
};

}  // namespace Tintora::UI
