/*
 * Turns Run and Stop into one MP4 recording at a time, with _state deciding which calls are
 * accepted. StartRecording creates the recording, prepares the camera and moves to Recording last
 * of all. Stop ends the input and leaves the writing to a callback that returns through
 * OnFileFinished. A failed start and a finished file both end in Complete.
 */
#include "sharing/VideoMaker.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"
#include "presentation/ScreenShootQuadCamera.h"

namespace Tintora::Sharing {

Core::Platform::Mp4RecorderSettings VideoMaker::RecorderSettings() const {
    Core::Platform::Mp4RecorderSettings settings;
    settings.width = _resolution;
    settings.height = _resolution;
    settings.frameRate = _framerate;
    settings.audioSampleRate = 0;
    settings.audioChannelCount = 0;
    settings.videoBitRate = VideoBitRate;
    settings.keyFrameInterval = KeyFrameIntervalSeconds;
    settings.audioBitRate = AudioBitRate;
    return settings;
}

void VideoMaker::Run(std::function<void(const std::string& path)> callbackComplete) {
    // Stored before the state check, so a Run made while the file is still being written receives
    // that file's path.
    _callbackComplete = std::move(callbackComplete);
    if (_state != State::Idle) {
        Engine::Log::Warning("VideoMaker: a recording is still in progress; its video goes to the new callback", this);
        return;
    }
    if (!StartRecording()) {
        // A start can fail with the camera already on and a recording already created, so both are
        // undone. _state is still Idle here, which lets a later Run try again.
        SwitchCamera(false);
        _recording.reset();
        Complete("");
    }
}

bool VideoMaker::StartRecording() {
    Presentation::ScreenShootQuadCamera* camera = _recordingCamera.Get();
    if (!camera || !camera->Camera()) {
        Engine::Log::Error("VideoMaker: no recording camera, no video is made", this);
        return false;
    }
    _recording = Core::Platform::CurrentMp4Recorder().CreateRecording(RecorderSettings());
    if (!_recording) return false;
    SwitchCamera(true);
    camera->CreateRenderTexture(_resolution);
    if (!_recording->StartCameraInput(*camera->Camera(), OwnerLoop().FrameTime().Clock())) return false;
    _state = State::Recording;
    return true;
}

void VideoMaker::SwitchCamera(bool on) {
    if (Presentation::ScreenShootQuadCamera* camera = _recordingCamera.Get()) camera->GameObject().SetActive(on);
}

void VideoMaker::Stop() {
    if (_state != State::Recording) {
        Engine::Log::Warning("VideoMaker: Stop without a recording", this);
        return;
    }
    _recording->StopCameraInput();
    SwitchCamera(false);
    _state = State::Finishing;
    // The file may be finished after this component is gone; the Ref then yields null and the path
    // is dropped.
    _recording->FinishWriting([self = Engine::Ref<VideoMaker>(*this)](const std::string& path) {
        if (VideoMaker* maker = self.Get()) maker->OnFileFinished(path);
    });
}

void VideoMaker::OnFileFinished(const std::string& path) {
    // Back to Idle before the callback runs: a callback that calls Run then starts a new recording
    // instead of only replacing the callback.
    _state = State::Idle;
    _recording.reset();
    if (path.empty()) {
        Engine::Log::Error("VideoMaker: the video could not be finished", this);
    } else {
        Engine::Log::Info("record video = " + path, this);
    }
    Complete(path);
}

void VideoMaker::Complete(const std::string& path) {
    // The callback may start the next recording, which keeps a callback of its own.
    std::function<void(const std::string&)> callback = _callbackComplete;
    if (callback) callback(path);
}

}  // namespace Tintora::Sharing
