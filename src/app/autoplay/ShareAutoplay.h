#pragma once
// Shares the finished picture from the completion popup as a player does, before the run leaves
// it: the share button opens its panel, "Image" is tapped and the run waits until the image is in
// the outbox; then the same for "Video", waiting while the replay is recorded until the video is
// there. A popup that offers only the image shares only that. A share that does not arrive within
// MaxWaitFrames is given up with a log line, and the run goes on.

#include <string>

#include "app/autoplay/AutoplayInput.h"

namespace Engine {
class Loop;
}

namespace Tintora::Coloring {
class PopupContentComplete;
}

namespace Tintora::App {

class ShareAutoplay final {
public:
    static constexpr int MaxWaitFrames = 3000;
    static constexpr const char* ImageExtension = ".jpg";
    static constexpr const char* VideoExtension = ".mp4";

    explicit ShareAutoplay(AutoplayInput& input) : _input(input) {}

    // True while the share is not over (a tap made, or waiting for the popup or a file).
    bool Step(Engine::Loop& loop, const Coloring::PopupContentComplete& popup);
    bool Done() const { return _step == Stage::Done; }
    // "image and video", "image", or "nothing" once done.
    const std::string& Shared() const { return _shared; }

private:
    enum class Stage { Open, Choose, Wait, Done };
    enum class Kind { Image, Video };

    bool StepKind(Engine::Loop& loop, const Coloring::PopupContentComplete& popup);
    void Next(bool videoOffered);
    void GiveUp(const std::string& why);

    AutoplayInput& _input;
    Stage _step = Stage::Open;
    Kind _kind = Kind::Image;
    int _outboxBefore = 0;
    int _frames = 0;
    std::string _shared = "nothing";
};

}  // namespace Tintora::App
