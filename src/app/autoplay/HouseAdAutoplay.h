#pragma once
// A house ad over the game, closed the way a player does: nothing else touches the screen while
// one is asked for or showing; once its countdown is over, a tap on its close button.

#include "app/autoplay/AutoplayInput.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class HouseAdAutoplay final {
public:
    explicit HouseAdAutoplay(AutoplayInput& input) : _input(input) {}

    // True while an ad is asked for or on screen (a tap may have been made).
    bool Step(Engine::Loop& loop);

    int AdsClosed() const { return _adsClosed; }

private:
    AutoplayInput& _input;
    int _adsClosed = 0;
};

}  // namespace Tintora::App
