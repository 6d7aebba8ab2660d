#pragma once
// The MP4 recorder: a recording is made with its encoder settings, fed by a camera input (the
// frames a camera renders into its target, stamped by a real-time clock) and finished with the
// file's path. The program reaches the recorder through CurrentMp4Recorder(), the desktop one
// unless a test installs another for a scope (ScopedMp4Recorder).
//
// The desktop recorder encodes on a thread of its own (see engine/video/BackgroundVideoEncoder.h)
// into VideoFileName in the persistent folder, replaced by every recording; the main thread only
// reads the camera's target back. A recording records no sound.

#include <functional>
#include <memory>
#include <string>

#include "engine/ScopedReplacement.h"

namespace Engine {
class Camera;
class IClock;
}  // namespace Engine

namespace Tintora::Core::Platform {

struct Mp4RecorderSettings {
    int width = 0;
    int height = 0;
    int frameRate = 0;
    // 0 and 0: no sound track.
    int audioSampleRate = 0;
    int audioChannelCount = 0;
    int videoBitRate = 0;
    // Seconds from one key frame to the next.
    int keyFrameInterval = 0;
    int audioBitRate = 0;
};

class IMp4Recording {
public:
    // The callback receives the finished file's path, empty when it could not be finished.
    using FinishedCallback = std::function<void(const std::string& path)>;

    virtual ~IMp4Recording() = default;
    // Records the frames the camera renders into its target from now until StopCameraInput,
    // stamped by the clock. False (logged) when there is no camera input to be had.
    virtual bool StartCameraInput(Engine::Camera& camera, const Engine::IClock& clock) = 0;
    virtual void StopCameraInput() = 0;
    // Finishes the file off the main thread, then calls `done` on the main thread.
    virtual void FinishWriting(FinishedCallback done) = 0;
};

class IMp4Recorder {
public:
    virtual ~IMp4Recorder() = default;
    // Null (logged) when no recording can be made.
    virtual std::unique_ptr<IMp4Recording> CreateRecording(const Mp4RecorderSettings& settings) = 0;
};

class DesktopMp4Recorder final : public IMp4Recorder {
public:
    static constexpr const char* VideoFileName = "video.mp4";
    std::unique_ptr<IMp4Recording> CreateRecording(const Mp4RecorderSettings& settings) override;
};

IMp4Recorder*& Mp4RecorderSlot();
inline IMp4Recorder& CurrentMp4Recorder() { return *Mp4RecorderSlot(); }
using ScopedMp4Recorder = Engine::ScopedReplacement<IMp4Recorder, &Mp4RecorderSlot>;

}  // namespace Tintora::Core::Platform
