#pragma once
// A house ad over the game, closed the way a player does: nothing else touches the screen while
// one is asked for or showing; once its countdown is over, a tap on its close button. The popup
// that asks before an ad break is answered with its Watch button. The summary names each ad
// closed by its kind and place.

#include <string>
#include <vector>

#include "app/autoplay/AutoplayInput.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class HouseAdAutoplay final {
public:
    explicit HouseAdAutoplay(AutoplayInput& input) : _input(input) {}

    // True while an ad or the popup before one is asked for or on screen (a tap may have been made).
    bool Step(Engine::Loop& loop);

    int AdsClosed() const { return static_cast<int>(_closed.size()); }
    // "ads closed: 2 (interstitial at Progress, rewarded at BoosterHint), ad breaks agreed: 1".
    std::string Summary() const;

private:
    bool AnswerAdBreak(Engine::Loop& loop);

    AutoplayInput& _input;
    std::vector<std::string> _closed;
    int _breaksAgreed = 0;
};

}  // namespace Tintora::App
