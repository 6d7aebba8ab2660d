#pragma once
// Decorates the finished picture in the completion popup as a player does, before it is shared:
// while the popup offers its sticker strip, the run drags StickersToPlace stickers out of the
// strip's cells from FirstCell on, one after another, straight up onto the picture (a finger that
// goes sideways first only scrolls the strip), then taps "Done",
// which puts them on the picture. A popup without stickers is left as it is; a strip that offers
// no sticker within MaxWaitFrames is given up with a log line and "Done" is tapped.

#include "app/autoplay/AutoplayInput.h"
#include "engine/Math.h"

namespace Engine {
class Loop;
}

namespace Tintora::Coloring {
class PopupContentComplete;
}

namespace Tintora::App {

class StickersAutoplay final {
public:
    static constexpr int StickersToPlace = 2;
    static constexpr int MaxWaitFrames = 1200;
    // The cells under the picture's middle, whose stickers go straight up onto it.
    static constexpr int FirstCell = 2;
    // How high the finger ends, as shares of the picture's height above its centre (the sticker
    // trails below the finger by as much as the finger rose above the cell to take it).
    static constexpr float Heights[StickersToPlace] = {0.38f, 0.12f};

    explicit StickersAutoplay(AutoplayInput& input) : _input(input) {}

    // True while the decoration is not over (a gesture made, or waiting for the strip).
    bool Step(Engine::Loop& loop, const Coloring::PopupContentComplete& popup);
    int Placed() const { return _placed; }

private:
    enum class Stage { Waiting, Placing, Done };

    bool DragOne(const Coloring::PopupContentComplete& popup);

    AutoplayInput& _input;
    Stage _stage = Stage::Waiting;
    int _placed = 0;
    int _frames = 0;
};

}  // namespace Tintora::App
