#pragma once
// The end of an autoplay run: after the last segment the colouring screen runs its completion
// sequence and shows the popup of the finished picture. The run waits for it, taps its
// "continue" button (or, when that is not shown, its close button; or, when neither comes, the
// back key), and is done once the screen has closed, the lobby is back and the picture's folder
// on the device holds its "completed" mark and its progress.

#include <string>

#include "app/autoplay/AutoplayInput.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

class CompletionAutoplay final {
public:
    enum class Status { Waiting, Playing, Saved };

    // A popup with no button to tap is closed with the back key after this many frames.
    static constexpr int FramesBeforeBackKey = 600;

    explicit CompletionAutoplay(AutoplayInput& input) : _input(input) {}

    // The picture whose saved folder ends the run.
    void SetPicture(std::string pictureID) { _pictureID = std::move(pictureID); }

    Status Step(Engine::Loop& loop);

private:
    bool TapPopupButton(Engine::Loop& loop);
    bool PictureSaved() const;

    AutoplayInput& _input;
    std::string _pictureID;
    int _framesWithPopup = 0;
};

}  // namespace Tintora::App
