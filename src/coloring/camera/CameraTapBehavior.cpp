/*
 * Recognises a tap by comparing the finger's place at release with the one stored in TouchBegan.
 * Both handlers ignore the control-disabled flag.
 */
#include "coloring/camera/CameraTapBehavior.h"

#include <cmath>

#include "coloring/camera/CameraController.h"
#include "coloring/camera/TouchMap.h"

namespace Tintora::Coloring {

bool CameraTapBehavior::IsAvailable() const { return TouchCount() == 1; }

void CameraTapBehavior::TouchBegan(bool) { _startPosition = GetTouchPosition(0); }

void CameraTapBehavior::TouchEnded(bool) {
    const CameraController* controller = Controller();
    if (!controller || (_touches && _touches->MostAtOnce() > 1)) return;
    const Engine::Vector2 moved = GetTouchPosition(0) - _startPosition;
    const float distance = std::sqrt(moved.x * moved.x + moved.y * moved.y);
    // The limit itself is excluded: with 10 pixels, a shift of (6, 8) measures exactly 10 and is
    // no tap.
    if (distance < static_cast<float>(controller->ScreenMoveErrorForTap()) && _tapCallback) _tapCallback(_startPosition);
}

}  // namespace Tintora::Coloring
