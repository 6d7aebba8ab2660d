#pragma once
// A reward popup over the game (a chest given along the picture's progress, or its final chest),
// closed the way a player does: a tap on its "Open" button while the chest is closed, then on its
// collect button once the rewards show. What each collected popup showed is added up for the
// run's summary.

#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "economy/items/DropTableRewardData.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
}

namespace Tintora::Economy {
class OpenRewardPopup;
}

namespace Tintora::App {

class RewardPopupAutoplay final {
public:
    explicit RewardPopupAutoplay(AutoplayInput& input) : _input(input) {}

    // True while the current popup is a reward popup: it is being played (a tap may have been
    // made), and nothing else should touch the screen.
    bool Step(Engine::Loop& loop);

    int PopupsCollected() const { return _popupsCollected; }
    const Economy::DropTableRewardData& Collected() const { return _collected; }
    // "2 reward popups collected: 40 Coins, 1 Hint"; "no reward popup" before the first.
    std::string Summary() const;

private:
    AutoplayInput& _input;
    // The popup whose collect button was tapped last: counted once.
    Engine::Ref<Economy::OpenRewardPopup> _collectedPopup;
    Economy::DropTableRewardData _collected;
    int _popupsCollected = 0;
};

}  // namespace Tintora::App
