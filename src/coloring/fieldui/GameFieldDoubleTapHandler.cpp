/*
 * Runs a countdown that a first touch starts and Update drains by frame time; a positive
 * _waitSecondTouch is what marks a first touch as pending.
 */
#include "coloring/fieldui/GameFieldDoubleTapHandler.h"

#include <cmath>

#include "engine/LoopServices.h"
#include "engine/time/Time.h"

namespace Tintora::Coloring {

void GameFieldDoubleTapHandler::OnTouchStart(Engine::Vector2 screenPosition) {
    if (!_enabled) return;
    if (_waitSecondTouch <= 0.0f) {
        _lastTouchPosition = screenPosition;
        _waitSecondTouch = _timeBetweenTouch;
        return;
    }
    // Cleared before the distance test, so a second touch ends the pair whether near or far. With
    // the limit of 50, a touch 60 pixels away raises nothing and is not kept as a new first touch.
    _waitSecondTouch = 0.0f;
    const Engine::Vector2 apart = screenPosition - _lastTouchPosition;
    if (std::sqrt(apart.x * apart.x + apart.y * apart.y) > _distanceBetweenTouch) return;
    _onDoubleTouchAction.Raise(screenPosition);
    _doubleTouchEvent.Raise(screenPosition);
}

void GameFieldDoubleTapHandler::OnTouchMoved(Engine::Vector2) {
    if (_enabled) _waitSecondTouch = 0.0f;
}

void GameFieldDoubleTapHandler::Update() {
    if (!_enabled || _waitSecondTouch <= 0.0f) return;
    _waitSecondTouch -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (_waitSecondTouch <= 0.0f) {
        _waitSecondTouch = 0.0f;
        _lastTouchPosition = NoTouch;
    }
}

}  // namespace Tintora::Coloring
