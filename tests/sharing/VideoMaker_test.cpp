// The video maker on the null device with the desktop recorder: a recording of the screenshot
// camera on a stepped clock, and the recordings that can't be made or finished.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Camera.h"
#include "platform/video/Mp4Recorder.h"
#include "presentation/ScreenShootQuadCamera.h"
#include "sharing/VideoMaker.h"
#include "support/RecordedVideo.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Tintora::Sharing::VideoMaker;
namespace Platform = Tintora::Core::Platform;

// One frame at 60 Hz in seconds; 120 such steps make the 2 s recording.
constexpr double SixtyHertz = 1.0 / 60.0;

class VideoMakerTest : public ::testing::Test {
protected:
    VideoMakerTest() {
        // Set before the maker exists, so that the video is written into the temporary folder and
        // not into the user's data.
        Engine::PersistentFolder::Set(temp.Path() / "data");
        Engine::SceneObject& root = frames.Create("VideoMaker");
        maker = &root.AddComponent<VideoMaker>();
        Engine::SceneObject& cameraObject = root.CreateChild("RecordingCamera");
        cameraObject.AddComponent<Engine::Camera>().SetBackgroundColor(Engine::Color{0.9f, 0.3f, 0.3f, 1.0f});
        camera = &cameraObject.AddComponent<Tintora::Presentation::ScreenShootQuadCamera>();
        // Wired by hand, as no scene does it here, and before the first step, so the maker already
        // has its camera when it starts.
        maker->_recordingCamera = camera;
        frames.Step();
    }

    void Run() {
        // The callback's path is kept in an optional: empty means not called back yet, while an
        // empty string means called back without a video. A plain string couldn't tell the two
        // apart.
        maker->Run([this](const std::string& path) { finished = path; });
    }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    VideoMaker* maker = nullptr;
    Tintora::Presentation::ScreenShootQuadCamera* camera = nullptr;
    std::optional<std::string> finished;
};

// Started and stopped after 2 s: a file of about 2 s, square at 1024, 30 fps, a key frame every
// 2 s and no sound; the camera is on only while it records.
TEST_F(VideoMakerTest, ARecordingOfTwoSecondsGivesATwoSecondSquareVideo) {
    Run();
    EXPECT_EQ(maker->CurrentState(), VideoMaker::State::Recording);
    EXPECT_TRUE(camera->GameObject().ActiveSelf());
    ASSERT_NE(camera->PreviewRenderTexture(), nullptr);
    EXPECT_EQ(camera->PreviewRenderTexture()->Width(), 1024);
    // The recording follows this stepped clock, 120 × 1/60 = 2 s, so its length doesn't depend on
    // how fast the test runs.
    frames.Step(120, SixtyHertz);
    maker->Stop();
    // Stop only begins the end: the camera and its target are released at once, but the file is
    // still being written and the callback comes in a later frame.
    EXPECT_EQ(maker->CurrentState(), VideoMaker::State::Finishing);
    EXPECT_FALSE(camera->GameObject().ActiveSelf());
    EXPECT_EQ(camera->PreviewRenderTexture(), nullptr) << "the target goes with the camera";
    ASSERT_TRUE(frames.StepUntil([this] { return finished.has_value(); }, SixtyHertz));
    const std::string path = (temp.Path() / "data" / Platform::DesktopMp4Recorder::VideoFileName).string();
    EXPECT_EQ(*finished, path);
    EXPECT_TRUE(log.Contains("record video = " + path));
    EXPECT_EQ(maker->CurrentState(), VideoMaker::State::Idle);

    const auto facts = TestSupport::ProbeRecording(path);
    ASSERT_TRUE(facts);
    // The 0.2 s allowed are 6 frames at 30 fps, room for the first and last frames.
    EXPECT_NEAR(facts->durationSeconds, 2.0, 0.2);
    ASSERT_FALSE(facts->keyFrameSeconds.empty());
    // Key frame i must lie at 2 × i seconds, the first at 0, within 1 ms; a frame lasts about 33
    // ms, so being one frame off fails.
    for (size_t i = 0; i < facts->keyFrameSeconds.size(); ++i) EXPECT_NEAR(facts->keyFrameSeconds[i], 2.0 * i, 1e-3);
}

// A recorder that makes no recording, or a file that can't be finished: the callback still
// comes, with no path, so whoever waits for it goes on.
class RefusingRecorder final : public Platform::IMp4Recorder {
public:
    // Starts as if all were well and then reports an empty path, the sign for a file that couldn't
    // be finished. It answers inside FinishWriting, with no frame between.
    class Unfinished final : public Platform::IMp4Recording {
    public:
        bool StartCameraInput(Engine::Camera&, const Engine::IClock&) override { return true; }
        void StopCameraInput() override {}
        void FinishWriting(FinishedCallback done) override { done(""); }
    };
    std::unique_ptr<Platform::IMp4Recording> CreateRecording(const Platform::Mp4RecorderSettings&) override {
        if (makesNone) return nullptr;
        return std::make_unique<Unfinished>();
    }
    // True gives no recording at all; false gives one that starts but can't be finished.
    bool makesNone = true;
};

TEST_F(VideoMakerTest, ARecordingThatCanNotBeMadeOrFinishedStillCallsBackWithoutAPath) {
    RefusingRecorder recorder;
    Platform::ScopedMp4Recorder scope(recorder);
    Run();
    // Run has already called back, and the empty string shows that it did; an optional without a
    // value would mean that the caller is still waiting.
    EXPECT_EQ(finished, std::optional<std::string>(""));
    EXPECT_EQ(maker->CurrentState(), VideoMaker::State::Idle);
    EXPECT_FALSE(camera->GameObject().ActiveSelf());

    recorder.makesNone = false;
    // Without this reset the empty string from the first half would pass for the answer of the
    // second.
    finished.reset();
    Run();
    // This recording answers at once, so the maker goes through finishing to idle within Stop and
    // no frame has to be stepped.
    maker->Stop();
    EXPECT_EQ(finished, std::optional<std::string>(""));
    EXPECT_TRUE(log.Contains("VideoMaker: the video could not be finished"));
    EXPECT_EQ(maker->CurrentState(), VideoMaker::State::Idle);
}

// At 30 fps a key frame every 2 s is one in 60 frames. Sound is left out by a sample rate and
// channel count of 0; the audio bit rate keeps its 64,000 all the same, so it can't be used to
// tell whether there is sound.
TEST_F(VideoMakerTest, TheRecordingSettingsAreSquareThirtyFramesTenMegabitsWithoutSound) {
    const Platform::Mp4RecorderSettings settings = maker->RecorderSettings();
    EXPECT_EQ(settings.width, 1024);
    EXPECT_EQ(settings.height, 1024);
    EXPECT_EQ(settings.frameRate, 30);
    EXPECT_EQ(settings.videoBitRate, 10'000'000);
    EXPECT_EQ(settings.keyFrameInterval, 2);
    EXPECT_EQ(settings.audioSampleRate, 0);
    EXPECT_EQ(settings.audioChannelCount, 0);
    EXPECT_EQ(settings.audioBitRate, 64'000);
}

}  // namespace
