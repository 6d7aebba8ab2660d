/*
 * Records a camera into an MP4 file: CreateRecording starts the encoder and gives it to a
 * recording, StartCameraInput connects a camera to it, and FinishWriting stops that input and has
 * the encoder finish the file. Starting the input and finishing both need a current loop.
 */
#include "platform/video/Mp4Recorder.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/io/PersistentFolder.h"
#include "engine/text/Format.h"
#include "engine/video/BackgroundVideoEncoder.h"
#include "engine/video/CameraVideoInput.h"

namespace Tintora::Core::Platform {
namespace {

// Only the picture settings are carried over; the audio ones have no counterpart here.
Engine::VideoSettings VideoSettingsOf(const Mp4RecorderSettings& settings) {
    Engine::VideoSettings video;
    video.width = settings.width;
    video.height = settings.height;
    video.frameRate = settings.frameRate;
    video.bitRate = settings.videoBitRate;
    video.keyFrameIntervalSeconds = settings.keyFrameInterval;
    return video;
}

class DesktopMp4Recording final : public IMp4Recording {
public:
    explicit DesktopMp4Recording(std::unique_ptr<Engine::BackgroundVideoEncoder> encoder) : _encoder(std::move(encoder)) {}

    bool StartCameraInput(Engine::Camera& camera, const Engine::IClock& clock) override {
        Engine::Loop* loop = Engine::Loop::Current();
        if (!loop || _encoder->Finishing()) {
            Engine::Log::Error("DesktopMp4Recorder: no camera input without a running loop or after the recording ended");
            return false;
        }
        // A second start replaces the input without setting an end; the new input is built before
        // the old one is destroyed.
        _input = std::make_unique<Engine::CameraVideoInput>(*loop, camera, *_encoder, clock);
        return true;
    }

    // The video lasts until the input stopped, also when its last frames were dropped.
    void StopCameraInput() override {
        // The last slot has to be read before the reset destroys the input. Without an input
        // nothing happens, so a repeated stop does no harm.
        if (_input) _encoder->EndAt(_input->LastSlot());
        _input.reset();
    }

    void FinishWriting(FinishedCallback done) override {
        // Comes before Finish so that the video's end is set first, also when the caller never
        // stopped the input.
        StopCameraInput();
        Engine::Loop* loop = Engine::Loop::Current();
        if (!loop) {
            Engine::Log::Error("DesktopMp4Recorder: the video can't be finished without a running loop");
            return;
        }
        // The outcome returns through the loop's dispatcher. The lambda captures the callback and
        // not this, so it uses no member of a recording that may be gone by then.
        _encoder->Finish(loop->Tasks().Dispatcher().GetSender(),
                         [done = std::move(done)](const Engine::BackgroundVideoEncoder::Outcome& outcome) {
                             if (!outcome.error.empty()) {
                                 Engine::Log::Error("DesktopMp4Recorder: the video could not be finished: " + outcome.error);
                             }
                             // Called after an error too, so the caller hears of either outcome;
                             // an empty callback is allowed.
                             if (done) done(outcome.path.string());
                         });
    }

private:
    std::unique_ptr<Engine::BackgroundVideoEncoder> _encoder;
    // Declared after the encoder it is built on, so it is destroyed before it.
    std::unique_ptr<Engine::CameraVideoInput> _input;
};

}  // namespace

IMp4Recorder*& Mp4RecorderSlot() { return Engine::DefaultedSlot<IMp4Recorder, DesktopMp4Recorder>(); }

std::unique_ptr<IMp4Recording> DesktopMp4Recorder::CreateRecording(const Mp4RecorderSettings& settings) {
    // One positive value is enough for the warning, such as 2 channels at rate 0; the recording is
    // made all the same.
    if (settings.audioChannelCount > 0 || settings.audioSampleRate > 0) {
        Engine::Log::Warning("DesktopMp4Recorder: recordings have no sound; the sound settings are not used");
    }
    const std::filesystem::path path = Engine::PersistentFolder::At(VideoFileName);
    std::string error;
    auto encoder = Engine::BackgroundVideoEncoder::Start(path, VideoSettingsOf(settings), error);
    if (!encoder) {
        Engine::Log::Error("DesktopMp4Recorder: can't record " + path.string() + ": " + error);
        return nullptr;
    }
    // Logged before the return below, which moves the encoder away.
    Engine::Log::Info(Engine::Format("DesktopMp4Recorder: recording {0} x {1} at {2} fps with {3} into {4}", settings.width,
                                     settings.height, settings.frameRate, encoder->EncoderName(), path.string()));
    return std::make_unique<DesktopMp4Recording>(std::move(encoder));
}

}  // namespace Tintora::Core::Platform
