// Sharing a finished picture as an image or a video, the share panel, and the preview replay
// that sharing records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coloring/complete/PatternViewAnimation.h"
#include "coloring/share/ContentShareHandler.h"
#include "coloring/share/ContentShareView.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"
#include "platform/ShareSheet.h"
#include "support/RecordingShareSheet.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ContentShareHandler;
using Tintora::Coloring::ContentShareView;
using Tintora::Coloring::PatternViewAnimation;

// The replay on the preview: a pass ends when the test says so; a rewind fills it at once.
class FakeFill : public Engine::Component, public Tintora::Coloring::IPatternFillAnimation {
public:
    // Only the end callback is kept. The content is ignored, which lets the fixture initialise the
    // animation with a null one.
    void Init(std::shared_ptr<Tintora::ContentApp::Content>, std::function<void()>, std::function<void(float)>,
              std::function<void()> end) override {
        _end = std::move(end);
    }
    void StartAnimation(float duration) override {
        starts.push_back(duration);
        colored = false;
    }
    // A rewind fills the picture without calling the end callback, so finishing the preview for a
    // still image is never taken for a completed pass.
    void StopAnimation(bool rewindToEnd) override {
        if (rewindToEnd) colored = true;
    }
    void ForceEndAnimation() override { colored = true; }
    bool PatternColored() const override { return colored; }
    // The picture is marked as filled before the callback runs, so code that asks PatternColored()
    // from inside it already gets true.
    void EndPass() {
        colored = true;
        if (_end) _end();
    }
    std::vector<float> starts;
    bool colored = false;

private:
    std::function<void()> _end;
};

class FakeShotCamera : public Engine::Component, public Tintora::Coloring::IPreviewShotCamera {
public:
    // Notes the size it was asked for but returns a plain 8 x 8 picture, with 64 pixels to match.
    // Tests therefore check the request and the written image separately.
    std::shared_ptr<Engine::Texture2D> TakeScreenShoot(int resolution) override {
        lastResolution = resolution;
        auto texture = std::make_shared<Engine::Texture2D>(8, 8, Engine::PixelFormat::RGB24);
        texture->SetPixels32(std::vector<Engine::Color32>(64, Engine::Color32{200, 40, 40, 255}));
        return texture;
    }
    void ResetPreviewTexture() override { ++resets; }
    int lastResolution = 0;
    int resets = 0;
};

class FakeVideoMaker : public Engine::Component, public Tintora::Coloring::IVideoMaker {
public:
    void Run(std::function<void(const std::string&)> callback) override {
        ++runs;
        _callback = std::move(callback);
    }
    // Hands over the path at once, inside Stop(), so whatever follows a recording runs within that
    // call. A path the test has not set stands for a recording that failed.
    void Stop() override {
        ++stops;
        if (_callback) _callback(path);
    }
    std::string path;
    int runs = 0;
    int stops = 0;

private:
    std::function<void(const std::string&)> _callback;
};

using TestSupport::RecordingShareSheet;

// Joins the real share handler and preview animation to fakes for the replay, the camera and the
// recorder. Time passes only through frames.Step(), and a replay pass ends only through
// fill->EndPass(), so each test decides when a recording finishes.
class Sharing : public ::testing::Test {
protected:
    Sharing() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        analytics = &frames.Create("Analytics").AddComponent<Tintora::Analytics::FakeAnalyticsManager>();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(*analytics);
        Engine::SceneObject& preview = frames.Create("Preview");
        fill = &preview.AddComponent<FakeFill>();
        animation = &frames.Create("PreviewAnimation").AddComponent<PatternViewAnimation>();
        // The preview object must already carry its fill and be assigned here before Init(), as
        // the animation drives the replay through it.
        animation->_prewievHandler = preview;
        animation->Init(nullptr);
        camera = &frames.Create("QuadCamera").AddComponent<FakeShotCamera>();
        video = &frames.Create("VideoMaker").AddComponent<FakeVideoMaker>();
        Engine::SceneObject& handlerObject = frames.Create("ShareHandler");
        // Held inactive until its references are set, so that its activation code finds them in
        // place.
        handlerObject.SetActive(false);
        handler = &handlerObject.AddComponent<ContentShareHandler>();
        handler->_patternAnimation = animation;
        handler->_quadCamera = camera;
        handler->_videoMaker = video;
        handler->_createVideoLoaderImage = &frames.Create("VideoLoader");
        handlerObject.SetActive(true);
        frames.Step();
    }

    // Declared first and so destroyed last, after the loop and its components have gone.
    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    Tintora::Analytics::FakeAnalyticsManager* analytics = nullptr;
    FakeFill* fill = nullptr;
    PatternViewAnimation* animation = nullptr;
    FakeShotCamera* camera = nullptr;
    FakeVideoMaker* video = nullptr;
    ContentShareHandler* handler = nullptr;
};

TEST_F(Sharing, AnImageIsTheFinishedPreviewWrittenAsScreenshotJpegAndHandedToTheShareSheet) {
    const auto path = temp.Path() / "data" / "screenshot.jpg";
    // The share is a task spread over frames, so the result can be checked only after a few steps.
    // The handle is kept to tell that it succeeded.
    Engine::Task<void> share = handler->ShareImageAsync();
    frames.Step(3);
    ASSERT_TRUE(share.IsSucceeded());
    EXPECT_EQ(camera->resets, 1);
    EXPECT_EQ(camera->lastResolution, 2048);
    const auto bytes = Engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes);
    // The width of 8 comes from the fake camera's picture, although 2048 was asked for, which
    // shows that its texture is what was written. JPEG is lossy, so exact pixel values would not
    // be a steady check.
    EXPECT_EQ(Engine::DecodeImage(bytes.value).image.Width(), 8);
    EXPECT_TRUE(log.Contains("Share filepath = " + path.string()));
    // The whole list is compared, so an additional or reordered analytics call fails here too.
    EXPECT_EQ(analytics->Calls(),
              (std::vector<std::string>{"ShareCheckout Progress Progress",
                                        "CustomEvent tn_share_checkout 0 pr_content=photo"}));
    // The desktop's share sheet keeps a copy in the outbox.
    EXPECT_TRUE(Engine::Files::Exists(temp.Path() / "data" / "Outbox" / "screenshot.jpg"));
}

TEST_F(Sharing, AVideoIsOnePassOfTheReplayFromBlankAndTheReplayPlaysOnAfterwards) {
    RecordingShareSheet sheet;
    // Puts the recording sheet in place for the length of the test. The sheet is declared before
    // the scope and therefore outlives it.
    Tintora::Core::Platform::ScopedShareSheet scope(sheet);
    video->path = (temp.Path() / "replay.mp4").string();
    int ended = 0;
    handler->ShareVideo([&ended] { ++ended; });
    EXPECT_EQ(video->runs, 1);
    // Asking for a video starts a pass by itself, without any earlier call to PlayAnimation().
    EXPECT_EQ(fill->starts.size(), 1u);  // restarted from a blank picture
    fill->EndPass();
    // A frame is 20 ms, so 55 frames are 1.1 s, just past the pause. The recorder is stopped after
    // the pause, not at the moment the fill ends.
    frames.Step(55);  // the pass ends after the preview's pause of 1 s
    EXPECT_EQ(video->stops, 1);
    EXPECT_EQ(sheet.shared, (std::vector<std::string>{"replay.mp4 video"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fill->starts.size(), 2u);  // plays again, normally
    // The recording has to let go of the pass end once it is done. If it stayed attached, this
    // pass would stop the recorder and call the end callback a second time.
    fill->EndPass();  // a later pass records nothing
    frames.Step(55);
    EXPECT_EQ(video->stops, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(Sharing, AFailedRecordingSharesNothingButStillGivesTheButtonsBack) {
    RecordingShareSheet sheet;
    Tintora::Core::Platform::ScopedShareSheet scope(sheet);
    int ended = 0;
    // The recorder's path is left unset, so Stop() reports a failed recording. The callback must
    // still run, as it is what switches the view's buttons back on.
    handler->ShareVideo([&ended] { ++ended; });
    fill->EndPass();
    frames.Step(55);
    EXPECT_TRUE(sheet.shared.empty());
    EXPECT_EQ(ended, 1);
    handler->_videoMaker = nullptr;  // no recorder at all
    handler->ShareVideo([&ended] { ++ended; });
    // No frame is stepped here: without a recorder the callback comes within ShareVideo() itself,
    // as there is no pass to wait for.
    EXPECT_EQ(ended, 2);
}

// Adds the share panel on top of the real handler, so a click travels from the view through the
// handler to the share sheet or the recorder. The clicks list keeps the order in which the view's
// events fired.
class ShareView : public Sharing {
protected:
    // Builds the view inactive, wires it, subscribes to its events and only then activates it,
    // because the flags decide at start whether the share button is shown. The frame stepped at
    // the end lets that start code run before the caller acts.
    ContentShareView& View(bool shareVideo, bool shareImage, bool timer) {
        Engine::SceneObject& object = frames.Create("ShareView");
        object.SetActive(false);
        view = &object.AddComponent<ContentShareView>();
        view->_shareVideo = shareVideo;
        view->_shareImage = shareImage;
        view->_isUseTiver = timer;
        view->_sharePanel = &object.CreateChild("Panel");
        view->_shareBtn = &object.CreateChild("Share").AddComponent<Engine::UI::Button>();
        // The image and video buttons are children of the panel and hide with it, while the share
        // button stands beside the panel and stays reachable.
        view->_shareImageBtn = &view->_sharePanel->CreateChild("Image").AddComponent<Engine::UI::Button>();
        view->_shareVideoBtn = &view->_sharePanel->CreateChild("Video").AddComponent<Engine::UI::Button>();
        view->_contentShareHandler = handler;
        view->OnClickShareImageEvent().Subscribe([this] { clicks.push_back("image"); });
        view->OnClickShareVideoEvent().Subscribe([this] { clicks.push_back("video"); });
        object.SetActive(true);
        frames.Step();
        return *view;
    }
    ContentShareView* view = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ShareView, WithOnlyImagesTheShareButtonSharesAnImageAtOnce) {
    RecordingShareSheet sheet;
    Tintora::Core::Platform::ScopedShareSheet scope(sheet);
    View(false, true, false).OnShareButton();
    EXPECT_FALSE(view->PanelShown());
    // The image share runs as a task over several frames; the panel check before it needs no wait.
    frames.Step(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"image"}));
    EXPECT_EQ(sheet.shared, (std::vector<std::string>{"screenshot.jpg photo"}));
}

TEST_F(ShareView, WithNeitherKindTheShareButtonIsHidden) {
    View(false, false, false);
    EXPECT_FALSE(view->_shareBtn->GameObject().ActiveSelf());
}

TEST_F(ShareView, ThePanelHidesItselfAfterItsTimeAndASecondOpenRestartsIt) {
    // The third flag turns on the timed hiding.
    View(true, true, true).OnShareButton();
    EXPECT_TRUE(view->PanelShown());
    frames.Step(75);  // 1.5 s
    // Reopening at 1.5 s starts the time anew. At 3.0 s the panel is still up, although the first
    // opening's time has passed, and at 3.6 s, 2.1 s after the second opening, it is gone. The
    // time therefore lies between 1.5 s and 2.1 s.
    view->OnShareButton();
    frames.Step(75);
    EXPECT_TRUE(view->PanelShown());
    frames.Step(30);
    EXPECT_FALSE(view->PanelShown());
}

TEST_F(ShareView, WhileAVideoIsMadeTheButtonsAreOff) {
    View(true, true, false);
    // Called directly, without opening the panel first: the video handler does not depend on the
    // panel being shown.
    view->OnShareVideoButton();
    EXPECT_FALSE(view->_shareBtn->Interactable());
    EXPECT_FALSE(view->_shareImageBtn->Interactable());
    fill->EndPass();
    // The buttons come back when the handler's end callback runs, which is after the pass and its
    // 1 s pause. No video path is set here, so this also covers their return after a failed
    // recording.
    frames.Step(55);
    EXPECT_TRUE(view->_shareBtn->Interactable());
    EXPECT_EQ(clicks, (std::vector<std::string>{"video"}));
}

TEST_F(Sharing, ALoopingPreviewWaitsItsDelayBetweenPasses) {
    animation->SetLoop(true, 0.5f);
    int passes = 0;
    animation->DoActionOnAnimationEnd().Subscribe([&passes] { ++passes; });
    animation->PlayAnimation();
    fill->EndPass();
    // 20 frames are 0.4 s, short of the 0.5 s delay; 10 more make 0.6 s. The end event is raised
    // after the delay, not when the fill completes.
    frames.Step(20);
    EXPECT_EQ(passes, 0);
    frames.Step(10);
    EXPECT_EQ(passes, 1);
    // One start comes from PlayAnimation() and one from the loop after the delay, both with the
    // same duration of 5 s.
    EXPECT_EQ(fill->starts, (std::vector<float>{5.0f, 5.0f}));
}

}  // namespace
}  // namespace ColoringTests
