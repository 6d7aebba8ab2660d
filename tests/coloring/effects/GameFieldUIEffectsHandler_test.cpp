// The play screen's effects: messages that never overlap, effects held back until their kind has
// ended, and pooled bursts tinted with their segment's colour.

#include <gtest/gtest.h>

#include <string>

#include "coloring/effects/GameFieldUIEffectsHandler.h"
#include "coloring/effects/UIEffects.h"
#include "core/utils/ObjectPool.h"
#include "engine/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::EffectType;
using Tintora::Coloring::GameFieldUIEffectsHandler;
using Tintora::Coloring::MessageEffectScript;
using Tintora::Coloring::TouchEndEffect;
using Tintora::Coloring::UIEffectStateHandler;

// The key of the burst's prefab and also the key its pool counts under.
constexpr const char* BurstAddress = "Effects/TouchEnd";

// Gives the handler three templates: a message that shows at once, one that waits for other
// messages, and a touch burst. Tests call the handler by template name and read what was shown
// from `shows`.
class FieldEffects : public ::testing::Test {
protected:
    FieldEffects() {
        // Runs when a new burst has to be made and builds it complete with its renderer, as the
        // handler tints it right after spawning. A burst taken back from the pool does not come
        // through here.
        frames.loop.PrefabRegistry().Register(BurstAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& burst = parent.CreateChild("Burst");
            auto& effect = burst.AddComponent<TouchEndEffect>();
            effect._particle = &burst.AddComponent<Engine::SpriteRenderer>();
            effect._elementBody = burst;
            return burst;
        });
        Engine::SceneObject& holder = frames.Create("Effects");
        awesome = &Message(holder, "MessageEffectAwasome", EffectType::None);
        waiting = &Message(holder, "MessageEffectWaiting", EffectType::Message);
        // Registers the name "TouchEndAnimation" for SpawnEffectOnPosition. The visible bursts
        // come from the prefab address, and this object itself stays inactive.
        Engine::SceneObject& touchEnd = holder.CreateChild("TouchEndAnimation");
        touchEnd.SetActive(false);
        touchEnd.AddComponent<TouchEndEffect>();
        field = &frames.Create("Field");
        Engine::SceneObject& handlerObject = frames.Create("EffectsHandler");
        handlerObject.SetActive(false);
        handler = &handlerObject.AddComponent<GameFieldUIEffectsHandler>();
        // Set while the handler is inactive, so the templates are there when it starts. Their
        // object names are the names the tests pass in.
        handler->EffectTemplates = {awesome->GameObject(), waiting->GameObject(), touchEnd};
        handlerObject.SetActive(true);
        frames.Step();
    }

    // A hidden message (its object inactive, as on the screen until it shows).
    MessageEffectScript& Message(Engine::SceneObject& parent, const std::string& name, EffectType waitFor) {
        Engine::SceneObject& object = parent.CreateChild(name);
        object.SetActive(false);
        auto& message = object.AddComponent<MessageEffectScript>();
        message._elementBody = object;
        // Must agree with the inactive object: an element that counts as visible would be treated
        // as already on screen.
        message._visible = false;
        // None lets the message show at once; any other type holds it back while an effect of that
        // type is active.
        message._waitUntilEffectEnd = waitFor;
        // Notes each showing and not just the final state, which is how a message shown twice in a
        // row can be told from one shown once.
        message.DoOnShowEvent().Subscribe([this, name] { shows.push_back(name); });
        return message;
    }

    TestSupport::SteppedLoop frames;
    // A member, so it exists before the constructor body runs and the set-up's messages count too.
    Engine::LogCapture log;
    MessageEffectScript* awesome = nullptr;
    MessageEffectScript* waiting = nullptr;
    Engine::SceneObject* field = nullptr;
    GameFieldUIEffectsHandler* handler = nullptr;
    std::vector<std::string> shows;
};

// No frame passes between the calls: the second one must replay the message within the call, and
// must not be queued or dropped because it is already visible.
TEST_F(FieldEffects, TheSameMessageTwiceInARowShowsAgainAtOnce) {
    handler->ShowMessage("MessageEffectAwasome");
    EXPECT_TRUE(awesome->IsVisible());
    EXPECT_EQ(handler->ActiveCount(EffectType::Message), 1);
    handler->ShowMessage("MessageEffectAwasome");
    EXPECT_TRUE(awesome->IsVisible());
    EXPECT_TRUE(awesome->GameObject().ActiveSelf());
    EXPECT_EQ(shows, (std::vector<std::string>{"MessageEffectAwasome", "MessageEffectAwasome"}));
}

TEST_F(FieldEffects, AMessageThatWaitsForMessagesShowsAfterTheOneOnScreenIsDisabled) {
    Engine::SceneObject& other = frames.Create("OtherMessage");
    other.SetActive(false);
    // The type has to be set before the object is activated, since activation is when the effect
    // is counted; the check below expects it at once, without a frame.
    other.AddComponent<UIEffectStateHandler>()._effectType = EffectType::Message;
    other.SetActive(true);
    EXPECT_EQ(handler->ActiveCount(EffectType::Message), 1);
    handler->ShowMessage("MessageEffectWaiting");
    handler->ShowMessage("MessageEffectWaiting");  // held back once
    EXPECT_FALSE(waiting->IsVisible());
    EXPECT_EQ(handler->WaitingCount(), 1u);
    // Ends the only active message. The waiting one is released by the handler's own step and not
    // by this call, hence the checks before and after Step.
    other.SetActive(false);
    EXPECT_FALSE(waiting->IsVisible());  // after the next fixed step
    frames.Step();
    EXPECT_TRUE(waiting->IsVisible());
    EXPECT_EQ(handler->WaitingCount(), 0u);
}

TEST_F(FieldEffects, ANameThatIsNotRegisteredDoesNothingAndLogsNothing) {
    handler->ShowMessage("Unknown");
    // The burst address is valid here, so the empty field shows that the unknown name alone stops
    // the spawn.
    handler->SpawnEffectOnPosition("Unknown", BurstAddress, field, {1.0f, 1.0f}, Engine::Color::White());
    EXPECT_TRUE(shows.empty());
    EXPECT_EQ(field->ChildCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(FieldEffects, EachBurstTakesItsSegmentsColourAndHidesTheOnesStillOnTheField) {
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f}, blue{0.0f, 0.0f, 1.0f, 1.0f};
    handler->SpawnEffectOnPosition("TouchEndAnimation", BurstAddress, field, {3.0f, 4.0f}, red);
    ASSERT_EQ(field->ChildCount(), 1u);
    // Stays usable through the whole test, because a burst that ends is hidden and kept for reuse
    // and not destroyed.
    Engine::SceneObject* first = field->Child(0);
    EXPECT_TRUE(first->GetTransform().position == Engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(first->GetComponent<Engine::SpriteRenderer>()->GetColor(), red);
    handler->SpawnEffectOnPosition("TouchEndAnimation", BurstAddress, field, {5.0f, 6.0f}, blue);
    // Hidden within the second spawn, while its return to the pool takes a frame. Until then both
    // bursts count as spawned.
    EXPECT_FALSE(first->ActiveSelf());
    frames.Step();  // the hidden burst is back in its pool
    EXPECT_EQ(Tintora::Core::Utils::ObjectPool::CountSpawned(BurstAddress), 1);
    // The next burst reuses it.
    handler->SpawnEffectOnPosition("TouchEndAnimation", BurstAddress, field, {7.0f, 8.0f}, red);
    frames.Step();
    EXPECT_EQ(Tintora::Core::Utils::ObjectPool::CountSpawned(BurstAddress), 1);
    // The object of the first burst is active again, so the third spawn took it from the pool. The
    // count of 1 shows that the blue burst went back in turn.
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponent<Engine::SpriteRenderer>()->GetColor(), red);
}

TEST_F(FieldEffects, ANewHandlerReplacesTheOldOne) {
    // Taken before the second handler exists: the old component is removed while its object stays,
    // so `handler` may not be used after the replacement.
    Engine::SceneObject& first = handler->GameObject();
    auto& second = frames.Create("SecondHandler").AddComponent<GameFieldUIEffectsHandler>();
    frames.Step();
    EXPECT_EQ(GameFieldUIEffectsHandler::Instance(), &second);
    EXPECT_EQ(first.GetComponent<GameFieldUIEffectsHandler>(), nullptr);
}

}  // namespace
}  // namespace ColoringTests
