/*
 * Runs the loader on a stepped clock and compares its work, frame by frame, with expected
 * timelines. A test describes the loader's children as small recipes; a scene builder turns them
 * into inactive objects, with wait markers dividing the services into chunks. A log sink and the
 * chunk event both write into one list of lines stamped with the frame number. The start-up scene
 * wakes in frame 2, so elapsed time in a line is (frame - 2) * 0.5 seconds. Reaching scene index 1
 * shows that loading went through to the main scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/loading/Loader.h"
#include "core/loading/LoaderWait.h"
#include "core/loading/ProjectEntryPoint.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/text/NumberText.h"
#include "support/FakeAdsManager.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::ServiceLocator;
using Tintora::Loading::Loader;
using Tintora::Loading::LoaderSwitches;
using Tintora::Loading::LoaderWait;
using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace Tintora::CoreTests {

// Reports loaded a number of frames after its Load() (0: at once; Never: never by itself).
class TestService : public Core::Service {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::TestService)
public:
    // Neither zero nor positive, so both Load() and Update() pass it by and just a direct call of
    // Complete() ends the loading.
    static constexpr int Never = -1;
    explicit TestService(int loadAfterFrames) : _loadAfterFrames(loadAfterFrames) {}

    // The flag is set before the zero check because Complete() clears it; set afterwards, it would
    // leave a finished service marked as loading.
    void Load() override {
        _loading = true;
        if (_loadAfterFrames == 0) Complete();
    }
    void Update() override {
        // Frames count only while loading. With 5 and a Load() in frame 2, the updates of frames 3
        // to 7 count to five, and the service completes in frame 7. Complete() clears the flag, so
        // later updates do not report it again.
        if (_loading && _loadAfterFrames > 0 && ++_framesLoading >= _loadAfterFrames) Complete();
    }
    // Public so that a test can finish a stuck service by hand at a moment it chooses.
    void Complete() {
        _loading = false;
        ServiceLoadingComplete();
    }

private:
    int _loadAfterFrames;
    int _framesLoading = 0;
    bool _loading = false;
};

}  // namespace Tintora::CoreTests

namespace {

using Tintora::CoreTests::TestService;

// Writes the loader's per-chunk lines (not its wake phases) with the frame they came in.
class Timeline final : public Engine::ILogSink {
public:
    // Keeps a reference to the loop, which must outlive every line written here.
    explicit Timeline(const Engine::Loop& loop) : _loop(loop) {}
    void Write(const Engine::LogRecord& record) override {
        const std::string& message = record.message;
        // The space after "Loader" matters: wake phases begin with "Loader:" and so fall through,
        // while per-chunk lines pass.
        const bool loaderStep = message.starts_with("Loader ") || message.starts_with("Skip ");
        if (loaderStep) Note(message);
    }
    void Note(const std::string& line) {
        lines.push_back("f" + Engine::NumberText::FromInt64(_loop.FrameTime().FrameCount()) + " " + line);
    }
    std::vector<std::string> lines;

private:
    const Engine::Loop& _loop;
};

// One child of the loader in a test scene.
struct Child {
    std::string name;
    // Runs later, when the scene is built, so it must own what it captures.
    std::function<void(Engine::SceneObject&)> add;
};

Child Service(std::string name, int loadAfterFrames) {
    return {std::move(name), [loadAfterFrames](Engine::SceneObject& object) {
                object.AddComponent<TestService>(loadAfterFrames);
            }};
}

// A limit of 0 does not mean giving up at once: in the test with destroyed children such a marker
// still holds the loader two frames later, without a limit warning.
Child Wait(float limit = 0.0f) {
    return {"Wait", [limit](Engine::SceneObject& object) { object.AddComponent<LoaderWait>(limit); }};
}

template <class Fake>
Child With(std::string name) {
    return {std::move(name), [](Engine::SceneObject& object) { object.AddComponent<Fake>(); }};
}

// One run of the game on a stepped clock: the start-up scene holds a loader with the given
// children, the main scene one object.
class LoaderScene {
public:
    // A power of two, so sums of frames are exact and the times in the expected lines need no
    // rounding.
    static constexpr double FrameSeconds = 0.5;
    // The frame in which the start-up scene is built and the loader wakes.
    static constexpr int WakeFrame = 2;

    LoaderScene() { Engine::Log::AddSink(timeline); }
    // Takes the sink out before the members go, since the timeline reads the frame number from a
    // loop that is destroyed with the world.
    ~LoaderScene() { Engine::Log::RemoveSink(timeline); }

    // Returns with frame 2 done: the loader is awake and the first chunk's services have been
    // started. A following Step(n) therefore ends in frame 2 + n.
    void Start(std::vector<Child> children, LoaderSwitches switches = {}) {
        auto& scenes = world.loop.Scenes();
        // The builder runs during the steps below, not here, so it owns the children and the
        // switches instead of referring to the arguments.
        scenes.RegisterScene(0, "StartUp", [this, children = std::move(children), switches](Engine::Scene& scene) {
            Engine::SceneObject& loaderObject = scene.CreateObject("Loader");
            Loader& loader = loaderObject.AddComponent<Loader>(switches);
            // Subscribed while the scene is being built, before the first chunk can end, so no
            // chunk event is missed.
            loader.ChunkLoadedEvent().Subscribe([this](int loaded, int count) {
                timeline->Note("chunk " + Engine::NumberText::FromInt64(loaded) + "/" +
                               Engine::NumberText::FromInt64(count));
            });
            // Order is meaningful: the services ahead of a Wait child form the chunk which that
            // marker closes.
            for (const Child& child : children) {
                Engine::SceneObject& object = loaderObject.CreateChild(child.name);
                // Switched off before its component is added, so the component joins an inactive
                // object; activating the objects is one of the loader's own wake phases.
                object.SetActive(false);
                child.add(object);
            }
        });
        scenes.RegisterScene(1, "Main", [](Engine::Scene& scene) { scene.CreateObject("MainScene"); });
        scenes.LoadSceneAsync(0);
        Step(WakeFrame);
    }

    void Step(int frames = 1) { world.Step(frames, FrameSeconds); }

    template <class T>
    T* Find(std::string_view name) {
        const Engine::SceneObject* found = nullptr;
        world.loop.Scenes().VisitLoadedObjects(
            [&](const Engine::SceneObject& object) {
                if (object.Name() == name) found = &object;
                return found == nullptr;
            },
            true);
        return found ? found->GetComponent<T>() : nullptr;
    }

    int ActiveSceneIndex() { return world.ActiveScene().BuildIndex(); }
    // Needs a bound loader, so call it only after Start().
    Loader& TheLoader() { return *ServiceLocator::Get<Loader>(); }

    // Must stay above the timeline, whose initializer takes this world's loop.
    TestSupport::SteppedLoop world;
    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>(world.loop);
};

using LoaderRun = ::testing::Test;

// The wake in frame 2 is time 0, the chunk ends in frame 3 at 0.5 s, and the main scene is asked
// for in frame 4 at 1 s. Analytics starts before A but completes after it, so the order of
// completion need not follow the order of starting.
TEST_F(LoaderRun, AChunkLoadedAtOnceEndsAfterOneFrameAndTheMainSceneFollowsOneFrameLater) {
    LoaderScene run;
    run.Start({With<Tintora::Analytics::FakeAnalyticsManager>("Analytics"), Service("A", 0), Wait()},
              {.sendStepAnalyticEvents = true});
    run.Step(4);

    EXPECT_THAT(run.timeline->lines, ElementsAre("f2 Loader object Analytics load started",
                                                 "f2 Loader object A load started",
                                                 "f2 Loader object A load completed 0",
                                                 "f2 Loader object Analytics load completed 0",
                                                 "f3 Loader next chunk loaded 0.5",
                                                 "f3 chunk 1/1",
                                                 "f4 Loader load next scene",
                                                 "f4 Loader track analytics about loading",
                                                 "f4 Loader loading completed in 1 sec"));
    const auto* analytics = run.Find<Tintora::Analytics::FakeAnalyticsManager>("Analytics");
    // Stops the test here, as the next check reads through the pointer.
    ASSERT_NE(analytics, nullptr);
    EXPECT_THAT(analytics->Calls(), ElementsAre("LoadingStart", "LoadingStep 0 0", "LoadingEnd 1"));  // 0.5 rounds to 0
    EXPECT_EQ(run.ActiveSceneIndex(), 1);
}

// The cases differ in their children alone; the switches keep their defaults.
TEST_F(LoaderRun, ChunkTimingOnTheSteppedClock) {
    struct Case {
        const char* name;
        std::vector<Child> children;
        // The complete list of lines: one too many, one missing or one in another frame fails the
        // case.
        std::vector<std::string> timeline;
    };
    const std::string limitWarning = "Loader wait limit, go to next chunk without wait loading completed!";
    // In the first case frames 2 to 5 are four steps of 0.5 s, which use up the limit of 2, so the
    // warning comes in frame 5 and the chunk ends in frame 6. In the last two, the chunk count is
    // the number of markers: a single service after the last marker is left out, while two make an
    // extra chunk, reported as 2/1, that ends in the frame it starts although B needs three more.
    const Case cases[] = {
        {"a stuck service is given up when the limit runs out on unscaled time",
         {Service("A", TestService::Never), Wait(2.0f), Service("B", 0), Wait()},
         {"f2 Loader object A load started", "f5 " + limitWarning, "f6 Loader next chunk loaded 2", "f6 chunk 1/2",
          "f7 Loader object B load started", "f7 Loader object B load completed 2.5", "f8 Loader next chunk loaded 3",
          "f8 chunk 2/2", "f9 Loader load next scene", "f9 Loader track analytics about loading",
          "f9 Loader loading completed in 3.5 sec"}},
        {"a negative limit waits without limit",
         {Service("A", 5), Wait(-1.0f)},
         {"f2 Loader object A load started", "f7 Loader object A load completed 2.5", "f8 Loader next chunk loaded 3",
          "f8 chunk 1/1", "f9 Loader load next scene", "f9 Loader track analytics about loading",
          "f9 Loader loading completed in 3.5 sec"}},
        {"without a final marker one trailing service is never loaded",
         {Service("A", 0), Wait(), Service("B", 0)},
         {"f2 Loader object A load started", "f2 Loader object A load completed 0", "f3 Loader next chunk loaded 0.5",
          "f3 chunk 1/1", "f4 Loader load next scene", "f4 Loader track analytics about loading",
          "f4 Loader loading completed in 1 sec"}},
        {"two trailing services load in a chunk that is not waited for",
         {Service("A", 0), Wait(), Service("B", 3), Service("C", 0)},
         {"f2 Loader object A load started", "f2 Loader object A load completed 0", "f3 Loader next chunk loaded 0.5",
          "f3 chunk 1/1", "f4 Loader object B load started", "f4 Loader object C load started",
          "f4 Loader next chunk loaded 1", "f4 chunk 2/1", "f5 Loader load next scene",
          "f5 Loader track analytics about loading", "f5 Loader loading completed in 1.5 sec"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::RunContext caseRun;  // each case is a run of its own
        // Created after the case's context and destroyed before it, so the scene lives wholly
        // inside that context.
        LoaderScene run;
        run.Start(c.children);
        // Ends in frame 12, past the last expected line in frame 9, so the comparison also shows
        // that nothing more is written.
        run.Step(10);
        EXPECT_THAT(run.timeline->lines, ElementsAreArray(c.timeline));
        EXPECT_EQ(run.ActiveSceneIndex(), 1);
    }
}

TEST_F(LoaderRun, AllServicesLoadedNamesTheFirstUnloadedServiceInSubtreeOrderUntilItIsTrue) {
    LoaderScene run;
    run.Start({Service("A", TestService::Never), Wait(1.0f), Service("B", TestService::Never), Wait(1.0f)});
    // Long enough for both limits of 1 s to run out, so the loader has moved on while A and B are
    // still not loaded.
    run.Step(12);
    std::string notLoaded;
    EXPECT_FALSE(run.TheLoader().CheckAllServicesLoaded(notLoaded));
    EXPECT_EQ(notLoaded, "A");

    // With A done, the check goes on to the next service in order and names B.
    run.Find<TestService>("A")->Complete();
    EXPECT_FALSE(run.TheLoader().CheckAllServicesLoaded(notLoaded));
    EXPECT_EQ(notLoaded, "B");

    TestService* b = run.Find<TestService>("B");
    b->Complete();
    EXPECT_TRUE(run.TheLoader().CheckAllServicesLoaded(notLoaded));
    Engine::SceneObject& late = b->GameObject().CreateChild("Late");
    // A service added under B after the loader woke does not count, though it never loads; the
    // name is also empty again after a check that succeeds.
    late.AddComponent<TestService>(TestService::Never);
    EXPECT_TRUE(run.TheLoader().CheckAllServicesLoaded(notLoaded));
    EXPECT_EQ(notLoaded, "");
}

TEST_F(LoaderRun, DestroyedChildrenAndServicesHoldNothingUp) {
    LoaderScene run;
    run.Start({Service("A", TestService::Never), Wait(), Service("B", 0), Service("C", 0), Wait()});
    // B goes while the first chunk is still waiting for A, before its own chunk has begun.
    Engine::DestroyImmediate(run.Find<TestService>("B")->GameObject());
    run.Step(2);
    // Frame 4 is done and A never completed; losing it must release the wait, so the first chunk
    // ends in frame 6 with no completed line for A.
    Engine::DestroyImmediate(run.Find<TestService>("A")->GameObject());
    run.Step(6);

    // Children keep their positions after a destruction: A is 0, the first marker 1 and B 2, hence
    // the skipped index 2. C still loads in the second chunk.
    EXPECT_THAT(run.timeline->lines,
                ElementsAre("f2 Loader object A load started", "f6 Loader next chunk loaded 2", "f6 chunk 1/2",
                            "f7 Skip loadedObjects[2]", "f7 Loader object C load started",
                            "f7 Loader object C load completed 2.5", "f8 Loader next chunk loaded 3", "f8 chunk 2/2",
                            "f9 Loader load next scene", "f9 Loader track analytics about loading",
                            "f9 Loader loading completed in 3.5 sec"));
    std::string notLoaded;
    // Destroyed services no longer count as unloaded, which leaves C, and C has loaded.
    EXPECT_TRUE(run.TheLoader().CheckAllServicesLoaded(notLoaded));
}

TEST_F(LoaderRun, TheMainSceneWaitsForAShowingAdWhenSoSwitched) {
    LoaderScene run;
    run.Start({With<Tintora::Ads::FakeAdsManager>("Ads"), Wait()}, {.autoLoadWaitsForAdsToEnd = true});
    auto* ads = run.Find<Tintora::Ads::FakeAdsManager>("Ads");
    ASSERT_NE(ads, nullptr);
    // Set in frame 2, before the only chunk can end, so the ad is already showing when the main
    // scene would be due.
    ads->SetAdShowing(true);
    // Runs to frame 7, well beyond frame 4, where the main scene follows such a chunk when nothing
    // holds it.
    run.Step(5);
    EXPECT_THAT(run.timeline->lines, Not(Contains(HasSubstr("load next scene"))));
    ads->SetAdShowing(false);
    run.Step(3);
    // The ad ended after frame 7, and the very next frame asks for the scene.
    EXPECT_THAT(run.timeline->lines, Contains("f8 Loader load next scene"));
    EXPECT_EQ(run.ActiveSceneIndex(), 1);
}

TEST_F(LoaderRun, WithoutAnAdsServiceTheMainSceneLoadsAfterTheLocatorsWarning) {
    // Created before the scene so that it also catches what is logged during the start.
    LogCapture log;
    LoaderScene run;
    // The switch asks for a wait on ads that no child provides; the missing service must count as
    // no ad showing and not block the run.
    run.Start({Service("A", 0), Wait()}, {.autoLoadWaitsForAdsToEnd = true});
    run.Step(5);
    EXPECT_TRUE(log.Contains("ServiceLocator: The requested service is not registered Tintora.Ads.IAdsManager"));
    EXPECT_EQ(run.ActiveSceneIndex(), 1);
}

TEST_F(LoaderRun, WakesInFixedPhasesAndASecondLoaderDoesNothing) {
    LogCapture log;
    LoaderScene run;
    run.Start({Service("A", 0), Wait()});
    // Other lines may stand among these, for example those about A.
    EXPECT_THAT(log.Messages(), ::testing::IsSupersetOf({"ServiceLocator: Bind new Tintora.Loading.Loader",
                                                         "Loader: Awake and self binded",
                                                         "Loader: Find all loaded objects",
                                                         "Loader: Mark all services as loaded by loader",
                                                         "Loader: Bind all services",
                                                         "Loader: Resolve all services",
                                                         "Loader: Activate all objects",
                                                         "Loader: LoadServices"}));
    // The mark is set by the loader in its wake; the test service does not set it itself.
    EXPECT_TRUE(run.Find<TestService>("A")->IsLoadProcessByLoader());
    run.Step(5);
    ASSERT_EQ(run.ActiveSceneIndex(), 1);

    // Drops the first loader's lines, so any line found below would come from the second.
    log.Clear();
    Engine::SceneObject& second = run.world.Create("SecondLoader");
    second.AddComponent<Loader>();
    // No frame is stepped in between, so the second loader switches its object off while it is
    // being added.
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(ServiceLocator::Get<Loader>(), &run.TheLoader());
}

TEST_F(LoaderRun, OnlyTheFirstEntryPointBringsUpItsEntryObject) {
    TestSupport::SteppedLoop world;
    Engine::SceneObject& firstEntry = world.Create("FirstEntry");
    Engine::SceneObject& secondEntry = world.Create("SecondEntry");
    // Starts switched off so that being active later can only come from the entry point. The
    // second entry is left as created, and its entry point has to switch it off.
    firstEntry.SetActive(false);
    world.Create("FirstPoint").AddComponent<Tintora::Loading::ProjectEntryPoint>(&firstEntry);
    world.Create("SecondPoint").AddComponent<Tintora::Loading::ProjectEntryPoint>(&secondEntry);

    EXPECT_TRUE(firstEntry.ActiveSelf());
    // The entry object is also moved to the persistent scene, out of the one it was created in.
    EXPECT_EQ(&firstEntry.GetScene(), &world.loop.Scenes().PersistentScene());
    EXPECT_FALSE(secondEntry.ActiveSelf());
    EXPECT_TRUE(Tintora::Loading::ProjectEntryPoint::ProjectEntryPointAlreadyAdded());
}

}  // namespace
