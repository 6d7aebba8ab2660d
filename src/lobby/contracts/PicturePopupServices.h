#pragma once
// What the popups of a started or finished picture ask of other subsystems, as interfaces that
// those subsystems implement: the square shot of the picture, the video recorder (services), the
// platform's share sheet and the next-pictures panel. A popup copes with each one's absence: it hides what needs
// it or skips the step with a log line.

#include <functional>
#include <string>

#include "content/IContentLoadService.h"
#include "core/services/ServiceType.h"

namespace Tintora::Lobby {

// A square shot of the shown picture.
class IPictureSnapshot {
public:
    virtual ~IPictureSnapshot() = default;
    virtual ContentApp::TexturePtr TakeScreenShoot(int resolution) = 0;
};

// Records the replay into an MP4 file.
class IVideoMaker {
public:
    virtual ~IVideoMaker() = default;
    // The callback receives the file's path, empty when the recording failed.
    virtual void Run(std::function<void(const std::string& path)> callbackComplete) = 0;
    virtual void Stop() = 0;
};

// The panel of next pictures shown under a picture finished a moment ago.
class INextLevelsPanel {
public:
    virtual ~INextLevelsPanel() = default;
    // Fills itself and shows itself when it has pictures.
    virtual void Init() = 0;
    virtual void Hide() = 0;
};

// The platform's share sheet for one file.
class IShareSheet {
    TINTORA_BINDABLE(Tintora::Lobby::IShareSheet)
public:
    virtual ~IShareSheet() = default;
    virtual void ShareFile(const std::string& path) = 0;
};

}  // namespace Tintora::Lobby
