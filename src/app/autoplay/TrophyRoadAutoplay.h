#pragma once
// The last part of an autoplay run, back in the lobby with the picture saved: the run taps the
// header's trophy button, and in the trophy road's popup takes a reward that can be taken (the
// next reward of the road's common track, else of its VIP track, else the step ladder's), the way
// a player does with its take button, then closes the popup with the back key. It is done once
// no popup shows any more. A trophy button or popup that does not come within FrameLimit frames
// ends the part without a take; the run still ends as completed.

#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
}

namespace Tintora::Economy {
class TrophyRewardView;
}

namespace Tintora::App {

class TrophyRoadAutoplay final {
public:
    enum class Status { Waiting, Playing, Done };

    static constexpr int FrameLimit = 1200;
    // Frames the popup has shown before a take, for its grow-in to end.
    static constexpr int FramesBeforeTake = 30;
    // Frames the popup stays open after a take, for the icons to fly.
    static constexpr int FramesAfterTake = 90;
    // While the header is out of reach the lobby's grid is dragged down the screen, from and to
    // these shares of the screen's height (y up), every so many frames.
    static constexpr float DragFrom = 0.7f;
    static constexpr float DragTo = 0.3f;
    static constexpr int FramesBetweenDrags = 30;

    explicit TrophyRoadAutoplay(AutoplayInput& input) : _input(input) {}

    Status Step(Engine::Loop& loop);

    // "took the common reward of step 1 (10 Coins)", "nothing to take", or why it did not open.
    const std::string& Summary() const { return _summary; }

private:
    enum class Phase { OpenPopup, Take, Linger, Close, Closing };

    bool TapTrophyButton(Engine::Loop& loop);
    // A take button tapped; false when none shows.
    bool TapTakeButton(Engine::Loop& loop);
    // The reward whose take button was tapped has been taken.
    bool TapTook() const;
    Status GiveUp(const std::string& why);

    AutoplayInput& _input;
    Phase _phase = Phase::OpenPopup;
    int _frames = 0;
    int _phaseFrames = 0;
    // What was tapped: a reward of the road, or a step of the ladder.
    Engine::Ref<Economy::TrophyRewardView> _tappedReward;
    int _tappedLadderStep = 0;
    int _framesSinceDrag = FramesBetweenDrags;
    std::string _summary = "not opened";
};

}  // namespace Tintora::App
