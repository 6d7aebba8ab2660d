/*
 * Puts small scene components on objects in a stepped loop and checks what they change elsewhere:
 * a target's active state, the loop's frame rate, a receiver's calls or a holder's children.
 * Fields are assigned after a component is added, so several tests step the loop or re-enable the
 * component before checking. The tag search's last result and the editor-run flag are shared
 * through static calls and outlive a single call, which makes the order of statements matter.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "core/utils/SmallComponents.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Core::Utils;
using ::testing::ElementsAre;

namespace {

class SmallComponents : public ::testing::Test {
protected:
    static std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::SceneObject>>& list) {
        std::vector<std::string> names;
        // A reference whose object has been destroyed shows up as "<gone>", so a failed match
        // prints a list and no null is dereferenced.
        for (const auto& object : list) names.push_back(object ? object->Name() : "<gone>");
        return names;
    }

    TestSupport::SteppedLoop frames;
};

class MessageReceiver : public Engine::Component {
public:
    void Awake() override {
        // The animator's messages are plain texts, so each handler has to be registered under
        // exactly the text given to AttachTo.
        RegisterMessage("Entered", &MessageReceiver::Entered);
        RegisterMessage("Left", &MessageReceiver::Left);
    }
    void Entered() { calls.push_back("Entered"); }
    void Left() { calls.push_back("Left"); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SmallComponents, ToggleSwitcherFollowsTheToggleByItsRule) {
    struct Case {
        bool turnOnIfOn;
        bool toggleOn;
        bool targetActive;
    };
    // The target is active exactly when the toggle's state equals TurnOnIfOn; these are all four
    // combinations.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true},
                          Case{false, true, false}}) {
        Engine::SceneObject& object = frames.Create("Switch");
        auto& toggle = object.AddComponent<Engine::UI::Toggle>();
        toggle.SetIsOnWithoutNotify(c.toggleOn);
        Engine::SceneObject& target = frames.Create("Target");
        auto& switcher = object.AddComponent<ToggleImageSwitcher>();
        switcher.ToggleButton = &toggle;
        switcher.Target = &target;
        switcher.TurnOnIfOn = c.turnOnIfOn;
        // The switcher got its toggle and target only after it was added, so the starting state is
        // checked after a frame.
        frames.Step();
        EXPECT_EQ(target.ActiveSelf(), c.targetActive);
        // SetIsOn notifies, unlike the setter used above, so the target flips at once without
        // another step.
        toggle.SetIsOn(!c.toggleOn);
        EXPECT_EQ(target.ActiveSelf(), !c.targetActive);
    }
}

TEST_F(SmallComponents, TagSearchIsPreOrderAndEachFindKeepsItsOwnList) {
    Engine::SceneObject& root = frames.Create("Root");
    root.SetTag("Coin");
    Engine::SceneObject& first = root.CreateChild("First");
    first.CreateChild("Grandchild").SetTag("Coin");
    Engine::SceneObject& second = root.CreateChild("Second");
    second.SetTag("Coin");
    // Inactive objects are searched too, so Second still has to appear, after everything under
    // First.
    second.SetActive(false);

    auto coins = TagChildsFinder::Find(root, "Coin");
    EXPECT_THAT(Names(coins), ElementsAre("Grandchild", "Second")) << "the parent itself is not examined";
    auto none = TagChildsFinder::Find(root, "Star");
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(TagChildsFinder::List().empty()) << "the second search is the stored one";
    EXPECT_EQ(coins.size(), 2u) << "the first caller keeps its list";
}

TEST_F(SmallComponents, TargetFrameRateSetsItsRateWhenEnabledButNotInAnEditorRunUnlessAsked) {
    Engine::Time& time = frames.loop.FrameTime();
    time.SetTargetFrameRate(30);
    Engine::SceneObject& object = frames.Create("Rate");
    auto& rate = object.AddComponent<TargetFrameRate>();
    // Adding the component already enables it, which applies its default rate of 60 over the 30
    // set before.
    EXPECT_EQ(time.TargetFrameRate(), 60);

    Engine::Log::SetEditorRun(true);
    time.SetTargetFrameRate(30);
    rate.targetFrameRate = 120;
    // The rate is applied on enabling, so a changed field takes effect only after switching the
    // component off and on.
    rate.SetEnabled(false);
    rate.SetEnabled(true);
    EXPECT_EQ(time.TargetFrameRate(), 30);
    rate.inEditor = true;
    rate.SetEnabled(false);
    rate.SetEnabled(true);
    EXPECT_EQ(time.TargetFrameRate(), 120);
    // The flag is static and would otherwise carry over into later tests.
    Engine::Log::SetEditorRun(false);
}

TEST_F(SmallComponents, StateMessagesAreSentOnEntryAndExitAndEmptyTextsSendNothing) {
    Engine::SceneObject& object = frames.Create("Animated");
    auto& receiver = object.AddComponent<MessageReceiver>();
    auto& animator = object.AddComponent<Engine::Animator>();
    StateBehaviorMessage::AttachTo(animator, "Open", {"Entered", "Left"});
    StateBehaviorMessage::AttachTo(animator, "Quiet", {"", ""});
    animator.SetController(
        Engine::AnimatorBuilder().State("Idle", 0.0).State("Open", 1.0).State("Quiet", 1.0).Build());
    Engine::LogCapture log;
    animator.Play("Open");
    // Leaving Open sends "Left", while entering and leaving Quiet, whose texts are empty, adds no
    // call and logs no error.
    animator.Play("Quiet");
    animator.Play("Idle");
    EXPECT_THAT(receiver.calls, ElementsAre("Entered", "Left"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SmallComponents, AddressLoaderCreatesThePrefabUnderItself) {
    frames.loop.PrefabRegistry().Register("Decor/Star", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return parent.CreateChild("Star");
    });
    Engine::SceneObject& holder = frames.Create("Holder");
    holder.AddComponent<AddressLoader>()._address = "Decor/Star";
    // The address is set after the component is added, and the prefab is expected only once these
    // frames have run.
    frames.Step(2);
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Child(0)->Name(), "Star");
}
