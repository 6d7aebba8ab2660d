#pragma once
// One finger on the screen as the game sees it during a frame. Positions are screen pixels,
// y up from the bottom-left corner.

#include <cstdint>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase : uint8_t {
    Began,       // went down this frame
    Moved,       // down, and moved this frame
    Stationary,  // down, and did not move this frame
    Ended,       // lifted this frame; gone next frame
    Canceled     // taken away by the system (focus lost) this frame; gone next frame
};

struct Touch {
    // Stable while the touch lives: the smallest id no other live touch holds when it began.
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame (zero in the Began frame).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // 1 for a single tap, 2 when it began soon after and near the end of the previous tap, ...
    int tapCount = 1;
};

}  // namespace Engine
