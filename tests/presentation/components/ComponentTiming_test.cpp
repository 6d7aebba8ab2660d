// The activation, lifetime and material components on a stepped clock: what they do after
// exact game and real times, and that an object leaving the scene takes its waits with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/ObjectPool.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "presentation/components/ActivationComponents.h"
#include "presentation/components/LifetimeComponents.h"
#include "presentation/graphics/MaterialAnimation.h"
#include "support/SteppedLoop.h"

namespace {

namespace P = Tintora::Presentation;

// Frames of a tenth of a second.
constexpr double Tenth = 0.1;

class ComponentTiming : public ::testing::Test {
protected:
    Engine::SceneObject& Object(const std::string& name) { return frames.Create(name); }
    Engine::Time& Time() { return frames.loop.FrameTime(); }

    TestSupport::SteppedLoop frames;
    // Makes the stepped clock the current one, so waits in real time also move with Step and not
    // with the machine's clock. It uses frames.clock, so it has to stay declared after frames.
    Engine::ScopedCurrentClock clockScope{frames.clock};
};

TEST_F(ComponentTiming, SetActiveByTimeHidesAtOnceAndShowsOneRealSecondLaterEvenWhenPaused) {
    Engine::SceneObject& object = Object("Shown");
    object.AddComponent<P::SetActiveByTime>();
    // At scale 0 game time stands still while the steps still advance real time, so a wait in game
    // time would never end. The checks fall at 0.9 and 1.2 seconds, on either side of the one
    // second.
    Time().SetTimeScale(0.0);
    frames.Step(1, Tenth);
    EXPECT_FALSE(object.ActiveSelf());
    frames.Step(8, Tenth);
    EXPECT_FALSE(object.ActiveSelf());
    frames.Step(3, Tenth);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(ComponentTiming, DestroyByTimeEndsAfterItsLifetimeAndZeroNeverExpires) {
    Engine::SceneObject& timed = Object("Timed");
    auto& lifetime = timed.AddComponent<P::DestroyByTime>();
    // Set after AddComponent on an object that is already active, and still obeyed. The object is
    // checked alive at 0.4 seconds and gone at 0.7.
    lifetime.lifetime = 0.5f;
    int events = 0;
    lifetime.DestroyEvent.Subscribe([&events](Engine::SceneObject&) { ++events; });
    // A Ref turns false when its object is destroyed; the plain reference must not be used after
    // that.
    const Engine::Ref<Engine::SceneObject> timedRef = timed;
    Engine::SceneObject& forever = Object("Forever");
    forever.AddComponent<P::DestroyByTime>();
    const Engine::Ref<Engine::SceneObject> foreverRef = forever;

    frames.Step(4, Tenth);
    EXPECT_TRUE(timedRef);
    frames.Step(3, Tenth);
    EXPECT_FALSE(timedRef);
    EXPECT_EQ(events, 1);
    frames.Step(100, Tenth);
    EXPECT_TRUE(foreverRef);
}

TEST_F(ComponentTiming, ARecycledObjectRaisesItsEventOnceAndRestartsItsWholeLifetime) {
    constexpr const char* Spark = "Tests/Spark";
    int events = 0;
    frames.loop.PrefabRegistry().Register(Spark, [&events](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& spark = parent.CreateChild("Spark");
        auto& lifetime = spark.AddComponent<P::DestroyByTime>();
        lifetime.lifetime = 0.3f;
        lifetime.isRecycle = true;
        // Subscribed where the object is built and not at each spawn, so a reused object keeps its
        // one handler and the count rises by one for each lifetime.
        lifetime.DestroyEvent.Subscribe([&events](Engine::SceneObject&) { ++events; });
        return spark;
    });
    using Pool = Tintora::Core::Utils::ObjectPool;
    Engine::SceneObject* spark = Pool::Spawn(Spark);
    ASSERT_NE(spark, nullptr);
    frames.Step(5, Tenth);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(Pool::IsSpawned(spark));

    ASSERT_NE(Pool::Spawn(Spark), nullptr);
    // Two frames are 0.2 of the 0.3 seconds. If time were left over from the first life, the
    // second event would already have come.
    frames.Step(2, Tenth);
    EXPECT_EQ(events, 1) << "a full lifetime again";
    frames.Step(3, Tenth);
    EXPECT_EQ(events, 2);
}

TEST_F(ComponentTiming, DestroyByCameraDistanceWaitsOneIntervalWhateverTheDistance) {
    Engine::SceneObject& cameraObject = Object("Main Camera");
    cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
    cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& far = Object("Far");
    far.GetTransform().position = {500.0f, 0.0f, 0.0f};
    // Switched off while the component is added and set up, so the interval is in place when
    // SetActive(true) starts it.
    far.SetActive(false);
    far.AddComponent<P::DestroyByCameraDistance>().checkInterval = 1.0f;
    far.SetActive(true);
    const Engine::Ref<Engine::SceneObject> farRef = far;
    // The object is 500 units away from the start, so still being there after 0.9 seconds shows
    // the wait and not the distance. At 1.3 seconds the first check has passed.
    frames.Step(9, Tenth);
    EXPECT_TRUE(farRef);
    frames.Step(4, Tenth);
    EXPECT_FALSE(farRef) << "at the check after the first interval";
}

TEST_F(ComponentTiming, ChangeTimeScaleCyclesItsListAndClampsToOne) {
    Engine::SceneObject& object = Object("Speed");
    auto& speed = object.AddComponent<P::ChangeTimeScale>();
    // The scale before the first call is recorded too. The first call already gives 0.75, so the
    // cycle starts from 1, and the fourth call wraps round to it.
    std::vector<double> seen{Time().TimeScale()};
    for (int i = 0; i < 4; ++i) {
        speed.SetTimeScale();
        seen.push_back(Time().TimeScale());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.0, 0.75, 0.5, 0.25, 1.0}));

    Engine::SceneObject& fast = Object("Fast");
    fast.SetActive(false);
    auto& faster = fast.AddComponent<P::ChangeTimeScale>();
    faster._timeScales = {2.0f};
    fast.SetActive(true);
    // The list holds 2.0 alone, so reading 1.0 means the value was not applied as it stands.
    EXPECT_EQ(Time().TimeScale(), 1.0);
}

TEST_F(ComponentTiming, ActiveByPlatformWithAnEmptyListAndTheFlagHidesEverywhere) {
    Engine::SceneObject& object = Object("PlatformOnly");
    object.AddComponent<P::ActiveByPlatform>().activateOnThisPlatforms = true;
    frames.Step();
    EXPECT_FALSE(object.ActiveSelf());

    Engine::SceneObject& listed = Object("NotHere");
    auto& rule = listed.AddComponent<P::ActiveByPlatform>();
    // Lists the platform that the loop's own screen reports, so the rule matches wherever the test
    // runs.
    rule.platforms = {frames.loop.Render().GetScreen().Profile().platform};
    frames.Step();
    EXPECT_FALSE(listed.ActiveSelf()) << "hidden on a listed platform with the flag clear";
}

TEST_F(ComponentTiming, MaterialAnimationRampsForASecondThenHoldsForItsPause) {
    Engine::SceneObject& object = Object("Glow");
    // Off until the image, the property and the pause are set, because the animation starts with
    // the object.
    object.SetActive(false);
    auto& image = object.AddComponent<Engine::UI::Image>();
    auto& animation = object.AddComponent<P::MaterialAnimation>();
    animation.targetImage = image;
    animation.MaterialProperties = {"_Progress"};
    animation.AnimationPauseTime = 2.0f;
    object.SetActive(true);
    frames.Step(1, Tenth);
    // A raw pointer that the checks below keep reading, so the image has to hold on to this same
    // override for the whole test.
    const Engine::Material* own = image.MaterialOverride().get();
    ASSERT_NE(own, nullptr) << "its own copy";
    // Five frames in all, so the ramp stands near 0.5; the bounds leave a frame or so of room on
    // either side.
    frames.Step(4, Tenth);
    EXPECT_GT(own->GetFloat("_Progress"), 0.4f) << "a tenth a frame";
    EXPECT_LT(own->GetFloat("_Progress"), 0.7f);
    frames.Step(6, Tenth);  // passes 1: back to 0, unwritten, then the pause
    const float held = own->GetFloat("_Progress");
    EXPECT_GT(held, 0.85f);
    // The pause of 2 seconds takes twenty frames. These fifteen end inside it, and the eight after
    // them go past its end, where a low value shows the new ramp.
    frames.Step(15, Tenth);
    EXPECT_FLOAT_EQ(own->GetFloat("_Progress"), held) << "held through the pause";
    frames.Step(8, Tenth);
    EXPECT_LT(own->GetFloat("_Progress"), held) << "ramping again from near 0";
}

TEST_F(ComponentTiming, AnObjectLeavingTheSceneStopsItsRoutinesAndTimers) {
    Engine::SceneObject& target = Object("Target");
    target.SetActive(false);
    Engine::SceneObject& timer = Object("Timer");
    timer.AddComponent<P::ActiveTargetByTime>().TargetObject = target;
    timer.GetComponent<P::ActiveTargetByTime>()->activateOnTime = 0.5f;
    int invoked = 0;
    Engine::SceneObject& invoker = Object("Invoker");
    auto& invoke = invoker.AddComponent<P::InvokeByTime>();
    invoke.TimeToInvoke = 0.5f;
    invoke.EventsToInvoke = {[&invoked] { ++invoked; }};
    Engine::SceneObject& glow = Object("Glow");
    glow.SetActive(false);
    auto& image = glow.AddComponent<Engine::UI::Image>();
    auto& animation = glow.AddComponent<P::MaterialAnimation>();
    animation.targetImage = image;
    animation.MaterialProperties = {"_Progress"};
    glow.SetActive(true);
    // At 0.2 seconds both waits of 0.5 are still open and the ramp is under way, so there is
    // something to stop in all three.
    frames.Step(2, Tenth);

    Engine::Destroy(timer);
    Engine::Destroy(invoker);
    // Switched off and not destroyed like the other two, so that the animation can still be asked
    // for its value afterwards.
    glow.SetActive(false);
    const float stopped = animation.Value();
    // One more second, well past the 0.3 that the timers still had to run.
    frames.Step(10, Tenth);
    EXPECT_FALSE(target.ActiveSelf()) << "the timer went with its object";
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(animation.Value(), stopped) << "the ramp stopped with the object";
}

}  // namespace
