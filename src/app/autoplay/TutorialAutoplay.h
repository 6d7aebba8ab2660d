#pragma once
// A tutorial step over the game, gone through the way a player may: once its view shows with its
// skip button, the button is tapped, which skips the whole tutorial. While the tap plays nothing
// else touches the screen; a skip button that a press would not reach (a popup over it) is left
// to whatever deals with what covers it.

#include "app/autoplay/AutoplayInput.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class TutorialAutoplay final {
public:
    explicit TutorialAutoplay(AutoplayInput& input) : _input(input) {}

    // True while a tutorial's skip button is being tapped.
    bool Step(Engine::Loop& loop);
    int Skipped() const { return _skipped; }

private:
    AutoplayInput& _input;
    bool _tapping = false;
    int _skipped = 0;
};

}  // namespace Tintora::App
