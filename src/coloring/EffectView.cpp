/*
 * Places and tints the effect's object, then reports the end through a timer that calls the stored
 * callback once.
 */
#include "coloring/EffectView.h"

#include "engine/Loop.h"
#include "engine/render/SpriteRenderer.h"

namespace Tintora::Coloring {

void EffectView::Run(Engine::Color color, Engine::Vector3 position, std::function<void(EffectView&)> callbackComplete) {
    _callbackComplete = std::move(callbackComplete);
    GameObject().GetTransform().position = position;
    _startColor = color;
    if (auto* sprite = GameObject().GetComponent<Engine::SpriteRenderer>()) sprite->SetColor(color);
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    // An earlier run's timer would otherwise end this run too soon.
    if (_pending != Engine::TimedCalls::NoCall) timers.Cancel(_pending);
    _pending = timers.Schedule(*this, _duration, Engine::TimeMode::Scaled, [this] {
        _pending = Engine::TimedCalls::NoCall;
        Complete();
    });
}

void EffectView::Complete() {
    // Moved out first, so a callback that calls Run again does not have its new callback erased.
    std::function<void(EffectView&)> callback = std::move(_callbackComplete);
    _callbackComplete = nullptr;
    if (callback) callback(*this);
}

}  // namespace Tintora::Coloring
