#pragma once
// What sharing uses of the presentation side: the camera that renders the finished preview into
// a square texture, and the recorder that makes a video of the preview camera (square, 1024, 30
// frames a second).

#include <functional>
#include <string>

#include "coloring/IScreenShootCamera.h"

namespace Tintora::Coloring {

class IPreviewShotCamera : public IScreenShootCamera {
public:
    // Forgets the texture kept from the last shot, so that the next shot makes a new one.
    virtual void ResetPreviewTexture() = 0;
};

class IVideoMaker {
public:
    virtual ~IVideoMaker() = default;
    // Starts recording; the callback gets the file's path when the recording is finished (empty
    // when it failed).
    virtual void Run(std::function<void(const std::string& path)> callbackComplete) = 0;
    // Stops recording, finishes the file and calls the callback given to Run.
    virtual void Stop() = 0;
};

}  // namespace Tintora::Coloring
