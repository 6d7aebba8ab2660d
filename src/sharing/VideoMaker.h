#pragma once
// Records what the screenshot camera sees into a square MP4 file (no sound): Run switches the
// camera's object on with a target of _resolution and starts feeding its frames, stamped by the
// loop's real-time clock, to the platform's MP4 recorder; Stop switches the camera off, finishes
// the file in the background and then calls the callback given to Run with the file's path,
// logging "record video = " + path. A recording that can't be made or finished calls it with an
// empty path (logged), so whoever waits for it goes on.
//
// One recording at a time: idle, recording (Run to Stop), finishing (until the file is written).
// A Run while a recording is in progress only replaces the kept callback.

#include <functional>
#include <memory>
#include <string>

#include "coloring/share/ShareParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/video/Mp4Recorder.h"

namespace Tintora::Presentation {
class ScreenShootQuadCamera;
}

namespace Tintora::Sharing {

class VideoMaker : public Engine::Component, public Coloring::IVideoMaker {
public:
    static constexpr int DefaultResolution = 1024;
    static constexpr int DefaultFramerate = 30;
    static constexpr int VideoBitRate = 10'000'000;
    static constexpr int KeyFrameIntervalSeconds = 2;
    static constexpr int AudioBitRate = 64'000;

    enum class State { Idle, Recording, Finishing };

    // ---- scene values ----
    int _resolution = DefaultResolution;
    int _framerate = DefaultFramerate;
    Engine::Ref<Presentation::ScreenShootQuadCamera> _recordingCamera;

    void Run(std::function<void(const std::string& path)> callbackComplete) override;
    void Stop() override;

    State CurrentState() const { return _state; }
    // The encoder settings of every recording.
    Core::Platform::Mp4RecorderSettings RecorderSettings() const;

private:
    bool StartRecording();
    void SwitchCamera(bool on);
    void OnFileFinished(const std::string& path);
    void Complete(const std::string& path);

    std::function<void(const std::string&)> _callbackComplete;
    std::unique_ptr<Core::Platform::IMp4Recording> _recording;
    State _state = State::Idle;
};

}  // namespace Tintora::Sharing
