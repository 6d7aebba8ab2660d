#pragma once
// Recognises a double touch on the play field: a second touch within _timeBetweenTouch seconds
// of game time and _distanceBetweenTouch pixels of the first. A move in between, a farther
// second touch or the timeout ends the wait. The scene binds the touch operations to the play
// field's touch events.

#include <functional>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"

namespace Tintora::Coloring {

class GameFieldDoubleTapHandler : public Engine::Component {
public:
    static constexpr Engine::Vector2 NoTouch{-100000.0f, -100000.0f};

    bool _enabled = true;
    float _timeBetweenTouch = 0.3f;
    float _distanceBetweenTouch = 50.0f;

    // For scene bindings and for code.
    Engine::EventSource<Engine::Vector2>& DoubleTouchEvent() { return _doubleTouchEvent; }
    Engine::EventSource<Engine::Vector2>& OnDoubleTouchAction() { return _onDoubleTouchAction; }

    void OnTouchStart(Engine::Vector2 screenPosition);
    void OnTouchMoved(Engine::Vector2 screenPosition);
    void OnTouchEnd(Engine::Vector2 /*screenPosition*/) {}
    void Update() override;

    bool IsWaiting() const { return _waitSecondTouch > 0.0f; }

private:
    Engine::Vector2 _lastTouchPosition = NoTouch;
    float _waitSecondTouch = 0.0f;
    Engine::EventSource<Engine::Vector2> _doubleTouchEvent;
    Engine::EventSource<Engine::Vector2> _onDoubleTouchAction;
};

}  // namespace Tintora::Coloring
