// Recording a camera's target on a stepped clock: frames stamped on the video's grid, encoded on
// the background thread, the finished file handed back on the main thread.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/video/BackgroundVideoEncoder.h"
#include "engine/video/CameraVideoInput.h"
#include "support/RecordedVideo.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Engine::BackgroundVideoEncoder;
using Engine::CameraVideoInput;

constexpr double SixtyHertz = 1.0 / 60.0;

class CameraVideoInputTest : public ::testing::Test {
protected:
    CameraVideoInputTest() {
        Engine::SceneObject& object = frames.Create("RecordingCamera");
        camera = &object.AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color{0.2f, 0.6f, 0.9f, 1.0f});
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(1024, 1024, "Recording"));
    }

    std::unique_ptr<BackgroundVideoEncoder> Start(int poolFrames = BackgroundVideoEncoder::DefaultPoolFrames) {
        std::string error;
        auto encoder = BackgroundVideoEncoder::Start(path, {}, error, poolFrames);
        EXPECT_TRUE(encoder) << error;
        return encoder;
    }

    // Finishes the file and steps frames until its outcome is back on the main thread.
    BackgroundVideoEncoder::Outcome Finish(BackgroundVideoEncoder& encoder) {
        std::optional<BackgroundVideoEncoder::Outcome> outcome;
        encoder.Finish(frames.loop.Tasks().Dispatcher().GetSender(),
                       [&outcome](const BackgroundVideoEncoder::Outcome& result) { outcome = result; });
        EXPECT_TRUE(frames.StepUntil([&outcome] { return outcome.has_value(); }, SixtyHertz));
        return outcome.value_or(BackgroundVideoEncoder::Outcome{{}, "not finished"});
    }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    Engine::Camera* camera = nullptr;
    std::filesystem::path path = temp.Path() / "replay.mp4";
};

// 4.2 s of a 60 Hz game: every other frame is read (30 fps), and the file lasts as long as the
// clock ran, square, without sound, a key frame every 2 s.
TEST_F(CameraVideoInputTest, ARecordingOnASteppedClockLastsAsLongAsTheClockRan) {
    auto encoder = Start();
    ASSERT_TRUE(encoder);
    auto input = std::make_unique<CameraVideoInput>(frames.loop, *camera, *encoder, frames.clock);
    const int gameFrames = 252;
    frames.Step(gameFrames, SixtyHertz);
    // Every slot of the grid is read once (a slot the encoder had no room for is dropped, and the
    // writer fills it with the frame before).
    EXPECT_EQ(input->QueuedFrames() + input->DroppedFrames(), gameFrames / 2 + 1);
    input.reset();
    const BackgroundVideoEncoder::Outcome outcome = Finish(*encoder);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.path, path);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "replay.mp4.part"));
    const auto facts = TestSupport::ProbeRecording(path);
    ASSERT_TRUE(facts);
    EXPECT_NEAR(facts->durationSeconds, 4.2, 0.42);
    ASSERT_EQ(facts->keyFrameSeconds.size(), 3u);
    EXPECT_NEAR(facts->keyFrameSeconds[1], 2.0, 1e-3);
    EXPECT_NEAR(facts->keyFrameSeconds[2], 4.0, 1e-3);
}

// With the only frame of the pool still waiting for the encoder, the next slot is dropped with a
// counted line; once the frame is back the slot after is recorded, and a second game frame in the
// same slot reads nothing.
TEST_F(CameraVideoInputTest, AFullQueueDropsAFrameWithACountedLineInsteadOfWaiting) {
    auto encoder = Start(1);
    ASSERT_TRUE(encoder);
    CameraVideoInput input(frames.loop, *camera, *encoder, frames.clock);
    Engine::Image* held = encoder->TakeFrame();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(input.RecordFrame());
    EXPECT_TRUE(log.Contains("CameraVideoInput: the encoder is behind, frame 0 dropped (1 so far)"));
    encoder->Release(held);
    frames.clock.AdvanceSeconds(SixtyHertz);
    EXPECT_FALSE(input.RecordFrame()) << "still the slot of frame 0";
    frames.clock.AdvanceSeconds(SixtyHertz);
    EXPECT_TRUE(input.RecordFrame());
    EXPECT_EQ(input.QueuedFrames(), 1);
    EXPECT_EQ(input.DroppedFrames(), 1);
}

TEST_F(CameraVideoInputTest, AnEncoderDestroyedBeforeItFinishedLeavesNoFile) {
    auto encoder = Start();
    ASSERT_TRUE(encoder);
    {
        CameraVideoInput input(frames.loop, *camera, *encoder, frames.clock);
        frames.Step(4, SixtyHertz);
    }
    encoder.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "replay.mp4.part"));
}

}  // namespace
