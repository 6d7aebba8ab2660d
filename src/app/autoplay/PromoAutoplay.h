#pragma once
// A promo popup over the game, shown by the promo manager, closed the way a player does: the
// daily bonus by a tap on its claim button (it closes itself once the rewards have flown), any
// other promo by a tap on its close button, once the button has come to rest (the popup grows
// in). A popup still there a while after its tap is tapped again. Nothing else touches the
// screen meanwhile. The run's summary names the promos it closed.

#include <string>
#include <vector>

#include "app/autoplay/AutoplayInput.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
}

namespace Engine::UI {
class Button;
}

namespace Tintora::UI {
class PromoPopup;
}

namespace Tintora::App {

class PromoAutoplay final {
public:
    explicit PromoAutoplay(AutoplayInput& input) : _input(input) {}

    // True while the current popup is a promo's (a tap may have been made).
    bool Step(Engine::Loop& loop);

    const std::vector<std::string>& Closed() const { return _closed; }
    // "promos closed: DailyBonus (collected)"; "no promo" before the first.
    std::string Summary() const;

private:
    // Frames a button stands still before it is tapped, and frames a tapped popup has to go.
    static constexpr int RestFrames = 3;
    static constexpr int CloseFrames = 120;

    // Taps the popup's claim button or its close button once it rests; true when a tap was made.
    bool TapAway(Engine::Loop& loop, UI::PromoPopup& popup);
    bool Rests(const Engine::UI::Button* button);

    AutoplayInput& _input;
    // The popup tapped last: counted once.
    Engine::Ref<UI::PromoPopup> _tapped;
    int _framesSinceTap = 0;
    Engine::Rect _lastRect;
    int _restFrames = 0;
    std::vector<std::string> _closed;
};

}  // namespace Tintora::App
