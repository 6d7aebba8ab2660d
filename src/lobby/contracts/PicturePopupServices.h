#pragma once
// What the popups of a started or finished picture ask of other subsystems, as interfaces that
// those subsystems implement: the square shot of the picture, the video recorder (the sharing
// subsystem's, made from its template, see coloring/share/RecordingCamera.h) and the
// next-pictures panel. A popup copes with each one's absence: it hides what needs it or skips
// the step with a log line.

#include <functional>
#include <string>

#include "coloring/share/ShareParts.h"
#include "content/IContentLoadService.h"

namespace Tintora::Lobby {

// A square shot of the shown picture.
class IPictureSnapshot {
public:
    virtual ~IPictureSnapshot() = default;
    virtual ContentApp::TexturePtr TakeScreenShoot(int resolution) = 0;
};

// Records the replay into an MP4 file: the one recorder of both the completion popup and these.
using IVideoMaker = Coloring::IVideoMaker;

// The panel of next pictures shown under a picture finished a moment ago.
class INextLevelsPanel {
public:
    virtual ~INextLevelsPanel() = default;
    // Fills itself and shows itself when it has pictures.
    virtual void Init() = 0;
    virtual void Hide() = 0;
};

}  // namespace Tintora::Lobby
