#pragma once
// The flight of what a rewarded ad at a place pays: for each reward line, icons of its currency
// fly from the start point into the centre rect (one for a single unit, 3 for up to 5, 7 for
// more, each 0.3 s of game time after the one before); each icon that lands there pulses at the
// centre, growing to twice its size and back, and then flies on to the target rect. It only
// shows the reward; the grant is the ads service's.
//
// The pulses are this component's: they stop and are removed when it is disabled. Flights
// already handed to the icon-flight service finish there.

#include <memory>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class CurrencyFlyController final : public Engine::Component {
public:
    static constexpr double FlightInterval = 0.3;
    // Each later pulse of a line stands this many UI units further up and right.
    static constexpr float PulseOffset = 50.0f;
    static constexpr double PulseStartDelay = 0.05;
    static constexpr float PulseScaleStep = 0.01f;
    static constexpr double PulseStepSeconds = 0.001;
    static constexpr float PulseMaxScale = 2.0f;
    static constexpr double PulseHoldSeconds = 0.5;

    // ---- scene settings ----
    // The address of the pulse's template, made under the centre rect.
    std::string _currencyFlyTemplate;
    // The offset between lines and between the icons of a line, in scene units.
    float _step = 0.5f;

    // The reward lines of the ad place, from startPoint (a world point in startRect).
    void CurrencyFly(Engine::Vector2 startPoint, Engine::Ref<Engine::SceneObject> startRect,
                     Engine::Ref<Engine::SceneObject> centreRect, Engine::Ref<Engine::SceneObject> targetRect,
                     PLACE rewardPlace);
    // How many icons fly for a reward line of that count.
    static int FlightsForCount(int count);
    // The pulses showing now.
    size_t PulsesShown() const;

    void OnDisable() override;

private:
    struct Line {
        std::string icon;
        Engine::Vector2 start;
        Engine::Vector2 centre;
        Engine::Vector2 step;
        int flights = 0;
        Engine::Ref<Engine::SceneObject> centreRect;
        Engine::Ref<Engine::SceneObject> targetRect;
    };

    Engine::Routine FlyLine(Line line);
    void StartPulse(const Line& line, int arrival);
    Engine::Routine Pulse(Line line, int arrival);

    std::vector<Engine::Ref<Engine::SceneObject>> _pulses;
};

}  // namespace Tintora::Economy
