#pragma once
// The end of an autoplay run: after the last segment the colouring screen runs its completion
// sequence, gives the picture's final chest in the reward popup (collected as a player does) and
// shows the popup of the finished picture. The run waits for it, puts stickers on the picture
// (see StickersAutoplay), shares the finished picture
// from it as an image and as a video (see ShareAutoplay), taps its "continue" button (or, when that is not shown, its close button; or, when neither comes, the
// back key), and is done once the screen has closed, the lobby is back and the picture's folder
// on the device holds its "completed" mark and its progress.

#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/RewardPopupAutoplay.h"
#include "app/autoplay/ShareAutoplay.h"
#include "app/autoplay/StickersAutoplay.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class CompletionAutoplay final {
public:
    enum class Status { Waiting, Playing, Saved };

    // A popup with no button to tap is closed with the back key after this many frames.
    static constexpr int FramesBeforeBackKey = 600;

    // Reward popups on the way (the picture's final chest) are collected through `rewards`.
    CompletionAutoplay(AutoplayInput& input, RewardPopupAutoplay& rewards)
        : _input(input), _rewards(rewards), _stickers(input), _share(input) {}

    // The picture whose saved folder ends the run.
    void SetPicture(std::string pictureID) { _pictureID = std::move(pictureID); }

    Status Step(Engine::Loop& loop);
    const ShareAutoplay& Share() const { return _share; }
    const StickersAutoplay& Stickers() const { return _stickers; }

private:
    bool TapPopupButton(Engine::Loop& loop);
    bool PictureSaved() const;

    AutoplayInput& _input;
    RewardPopupAutoplay& _rewards;
    StickersAutoplay _stickers;
    ShareAutoplay _share;
    std::string _pictureID;
    int _framesWithPopup = 0;
};

}  // namespace Tintora::App
