// Switching scenes: the progress image, the overlay's fade in and out, the announcements of
// every switch, and a switch to a scene that does not exist.

#include <gtest/gtest.h>

#include "core/loading/SceneLoadingHandler.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tasks/AsyncOperation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"

using Tintora::Loading::SceneLoadingHandler;

namespace {

// Hands out a load whose progress the test sets.
class ScriptedLoadHandler final : public SceneLoadingHandler {
public:
    // Copies of this handle stand for one operation: progress reported through it here reaches the
    // copy that BeginSceneLoad gave to the handler. Unless a test completes it, a begun switch
    // stays under way.
    Engine::AsyncOperation<> load = Engine::AsyncOperation<>::Create();
    std::vector<std::string> requested;

protected:
    Engine::AsyncOperation<> BeginSceneLoad(const std::string& sceneName) override {
        // The size of this list is the number of loads begun, so a test can tell whether a load
        // came before or after an event or a frame.
        requested.push_back(sceneName);
        return load;
    }
};

class SceneLoading : public ::testing::Test {
protected:
    // Without an overlay loaderCanvasGroup is left as it was, so Opacity and OverlayShown, which
    // dereference it, belong only in tests that pass true.
    template <class THandler = SceneLoadingHandler>
    THandler& MakeHandler(bool withOverlay) {
        Engine::SceneObject& object = frames.Create("SceneLoadingHandler");
        // The handler has to outlive the switches it carries out; the tests go on using the
        // returned reference after the active scene has changed.
        Engine::DontDestroyOnLoad(object);
        auto& handler = object.AddComponent<THandler>();
        handler.LoadBeginEvent().Subscribe([this] { events.push_back("begin"); });
        handler.LoadCompletedEvent().Subscribe([this] { events.push_back("completed"); });
        Engine::SceneObject& bar = object.CreateChild("Bar");
        handler.processbar = &bar.AddComponent<Engine::UI::Image>();
        if (withOverlay) {
            Engine::SceneObject& overlay = object.CreateChild("Overlay");
            // Starting inactive and transparent means that a shown overlay was activated by the
            // handler, and that a fade in covers the whole range from 0 to 1.
            overlay.SetActive(false);
            overlay.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0.0f);
            handler.loaderCanvasGroup = overlay.GetComponent<Engine::UI::CanvasGroup>();
        }
        return handler;
    }
    static float Fill(const SceneLoadingHandler& handler) { return handler.processbar->FillAmount(); }
    static float Opacity(const SceneLoadingHandler& handler) { return handler.loaderCanvasGroup->Alpha(); }
    static bool OverlayShown(const SceneLoadingHandler& handler) {
        return handler.loaderCanvasGroup->GameObject().ActiveSelf();
    }
    void RegisterScenes() {
        // The first argument is the index LoadSceneAsync takes, so 1 means Main. A name not
        // registered here, such as Nowhere, makes the load fail.
        frames.loop.Scenes().RegisterScene(0, "StartUp", [](Engine::Scene&) {});
        frames.loop.Scenes().RegisterScene(1, "Main", [](Engine::Scene& scene) { scene.CreateObject("MainScene"); });
    }

    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SceneLoading, TheBarFollowsTheProgressAndIsFullFromTheThreshold) {
    auto& handler = MakeHandler<ScriptedLoadHandler>(false);
    frames.Step();
    // A fill other than zero, so that the check after LoadScene proves a reset and not just the
    // starting value.
    handler.processbar->SetFillAmount(0.6f);
    handler.LoadScene("Main", false);
    EXPECT_EQ(Fill(handler), 0.0f) << "emptied when the load begins";
    EXPECT_EQ(handler.requested, std::vector<std::string>{"Main"});

    struct Case {
        double progress;
        float fill;
    };
    // The last two cases enclose the threshold: 0.88 is shown as it is, while 0.89 already gives a
    // full bar.
    const Case cases[] = {{0.3, 0.3f}, {0.5, 0.5f}, {0.88, 0.88f}, {0.89, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        handler.load.ReportProgress(c.progress);
        // The bar is compared after a frame has run, since reporting progress only changes the
        // operation.
        frames.Step();
        EXPECT_FLOAT_EQ(Fill(handler), c.fill);
    }
}

TEST_F(SceneLoading, WithoutFadeTheLoadBeginsInTheCallAfterTheBeginEvent) {
    auto& handler = MakeHandler<ScriptedLoadHandler>(false);
    frames.Step();
    std::vector<size_t> loadsAtEvent;
    // Samples the number of begun loads at the moment of the event: 0 means that the event was
    // raised before BeginSceneLoad.
    handler.LoadBeginEvent().Subscribe([&handler, &loadsAtEvent] { loadsAtEvent.push_back(handler.requested.size()); });
    handler.LoadScene("Main", false);
    EXPECT_EQ(loadsAtEvent, std::vector<size_t>{0u}) << "the event comes before the load";
    EXPECT_TRUE(handler.IsLoadingStarted());
    EXPECT_EQ(handler.requested.size(), 1u);
    EXPECT_TRUE(log.Contains("SceneLoadingHandler: LoadScene Main"));

    // The scripted load never completes, so the first switch is still running when this second
    // call comes.
    handler.LoadScene("Other", false);
    EXPECT_EQ(handler.requested.size(), 1u) << "a switch under way is not started twice";
    EXPECT_EQ(loadsAtEvent, (std::vector<size_t>{0u, 1u})) << "but its begin event is raised again";
}

TEST_F(SceneLoading, WithFadeTheLoadBeginsOnceTheOverlayIsOpaque) {
    auto& handler = MakeHandler<ScriptedLoadHandler>(true);
    frames.Step();
    handler.LoadScene("Main", true);
    EXPECT_TRUE(OverlayShown(handler));
    // 0.05 s frames raise the opacity by a fifth of the 0.25 s fade each.
    int frame = 0;
    // The limit of 10 frames ends the loop if the opacity never reaches 1. Normally the body sees
    // 0, 0.2, 0.4, 0.6 and 0.8, which makes five frames.
    while (Opacity(handler) < 1.0f && frame < 10) {
        EXPECT_TRUE(handler.requested.empty()) << "at opacity " << Opacity(handler);
        frames.Step(1, 0.05);
        ++frame;
    }
    EXPECT_EQ(frame, 5);
    EXPECT_TRUE(handler.requested.empty());
    // Reaching full opacity does not begin the load in that same frame; a sixth frame has to find
    // it.
    frames.Step(1, 0.05);
    EXPECT_EQ(handler.requested.size(), 1u) << "in the first frame that finds the overlay opaque";
}

TEST_F(SceneLoading, EverySwitchEndsWithTheCompletedEventAndTheOverlayHiddenOrFadedOut) {
    RegisterScenes();
    auto& handler = MakeHandler(true);
    frames.Step();

    // The first switch keeps the overlay up and fades it out; later ones hide it at once.
    handler.hideOnStart = false;
    frames.loop.Scenes().LoadSceneAsync(1);  // started by other code, as the loader does
    frames.Step(3);
    EXPECT_TRUE(log.Contains("SceneLoadingHandler: OnSceneChanged Main"));
    // No "begin" here: that event comes from the handler's own LoadScene, while "completed"
    // follows any scene change.
    EXPECT_EQ(events, std::vector<std::string>{"completed"});
    EXPECT_TRUE(OverlayShown(handler));
    // The flag covers one switch only. It is true again by now, which is why the second switch
    // below hides the overlay at once.
    EXPECT_TRUE(handler.hideOnStart);
    // Gives the fade out a known start: each 0.125 s frame takes half of the 0.25 s fade, so 1
    // becomes 0.5 and then 0.
    handler.loaderCanvasGroup->SetAlpha(1.0f);
    frames.Step(1, 0.125);
    EXPECT_FLOAT_EQ(Opacity(handler), 0.5f);
    frames.Step(1, 0.125);
    EXPECT_FALSE(OverlayShown(handler)) << "off once faded out";

    handler.LoadScene("StartUp", true);
    // Five frames fade in, the sixth begins the load, and the other six leave room for the scene
    // to change.
    frames.Step(12, 0.05);
    EXPECT_FALSE(OverlayShown(handler)) << "hidden at once after the switch";
    EXPECT_EQ(frames.loop.Scenes().ActiveScene().Name(), "StartUp");
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "begin", "completed"}));
    EXPECT_FALSE(handler.IsLoadingStarted());
    EXPECT_FALSE(handler.IsLoadingFade());
}

TEST_F(SceneLoading, ASwitchToAnUnknownSceneIsLoggedAndTheNextSwitchStillRuns) {
    RegisterScenes();
    auto& handler = MakeHandler(true);
    frames.Step();
    handler.LoadScene("Nowhere", true);
    // The load begins, and fails, in the sixth frame after the five of the fade; two are to spare.
    frames.Step(8, 0.05);
    EXPECT_TRUE(log.Contains("SceneLoadingHandler: can't load scene Nowhere: SceneManager: no scene named 'Nowhere'"));
    // Were this still set, the LoadScene call below would raise its begin event but start no load.
    EXPECT_FALSE(handler.IsLoadingStarted());
    EXPECT_FALSE(OverlayShown(handler)) << "the player is not left behind the overlay";

    handler.LoadScene("Main", false);
    frames.Step(3);
    EXPECT_EQ(frames.loop.Scenes().ActiveScene().Name(), "Main");
    // The failed switch accounts for a "begin" with no "completed", so listeners can't count on
    // the two coming in pairs.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "begin", "completed"}));
}
