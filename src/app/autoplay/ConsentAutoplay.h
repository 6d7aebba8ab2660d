#pragma once
// The consent layer of a new player, answered the way a player does: once its "Accept all"
// button has come to rest (the popup grows in), a tap on it. Nothing else touches the screen
// while the layer is up.

#include "app/autoplay/AutoplayInput.h"
#include "engine/Rect.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class ConsentAutoplay final {
public:
    explicit ConsentAutoplay(AutoplayInput& input) : _input(input) {}

    // True while the current popup is the consent layer (a tap may have been made).
    bool Step(Engine::Loop& loop);
    bool Accepted() const { return _accepted; }

private:
    static constexpr int RestFrames = 3;

    AutoplayInput& _input;
    Engine::Rect _lastRect;
    int _restFrames = 0;
    bool _accepted = false;
};

}  // namespace Tintora::App
