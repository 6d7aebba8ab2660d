#pragma once
// The daily quests at the end of an autoplay run, back in the lobby: the quests that colouring
// the picture completed are collected the way a player does. The run goes to the feed tab, taps
// the open button of the feed's card of a complete quest, taps the collect button of every
// complete quest in the daily quests popup, and closes it with the back key; the chest popup that
// the last quest of the day brings after it is collected as every reward popup is. With no complete quest there is nothing to
// do. Its summary tells how many of the day's quests were advanced and how many collected.

#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/RewardPopupAutoplay.h"

namespace Engine {
class Loop;
}

namespace Tintora::Progression {
class IQuestsService;
}

namespace Tintora::App {

class QuestsAutoplay final {
public:
    enum class Status { Waiting, Playing, Done };

    // A collect tap's flights and the popup's refresh take this many frames before the next look.
    static constexpr int FramesAfterCollect = 90;

    QuestsAutoplay(AutoplayInput& input, RewardPopupAutoplay& rewards) : _input(input), _rewards(rewards) {}

    Status Step(Engine::Loop& loop);
    // "quests: 2 of 3 advanced, 1 collected"; "quests off" without them.
    std::string Summary() const;

private:
    bool AnyToCollect(const Progression::IQuestsService& quests) const;
    Status InPopup(Engine::Loop& loop, const Progression::IQuestsService& quests);
    Status ShowFeedTab(Engine::Loop& loop);
    Status OpenPopupFromFeed(Engine::Loop& loop, const Progression::IQuestsService& quests);

    AutoplayInput& _input;
    RewardPopupAutoplay& _rewards;
    int _collected = 0;
    int _framesToWait = 0;
};

}  // namespace Tintora::App
