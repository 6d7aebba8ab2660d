#pragma once
// One pooled burst of the tap effect: moved to a point, tinted, and handed back to its owner
// when its duration has passed. The burst itself is the sprite on the effect's object (if any),
// tinted with the start colour.

#include <functional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TimedCalls.h"

namespace Tintora::Coloring {

class EffectView final : public Engine::Component {
public:
    explicit EffectView(double duration = DefaultDuration) : _duration(duration) {}

    static constexpr double DefaultDuration = 1.0;

    // Keeps the callback, moves to the position, sets the start colour and schedules Complete
    // after the duration (game time), cancelling one still pending.
    void Run(Engine::Color color, Engine::Vector3 position, std::function<void(EffectView&)> callbackComplete);
    // Calls the callback with this effect, then forgets it.
    void Complete();

    Engine::Color StartColor() const { return _startColor; }
    double Duration() const { return _duration; }

private:
    double _duration;
    Engine::Color _startColor = Engine::Color::White();
    Engine::TimedCallId _pending = Engine::TimedCalls::NoCall;
    std::function<void(EffectView&)> _callbackComplete;
};

}  // namespace Tintora::Coloring
