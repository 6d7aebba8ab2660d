/*
 * Checks a publish and subscribe hub whose events are identified by enumeration members and carry
 * either one typed argument or none. Listeners write into one shared list, so a test sees who was
 * called, with what and in which order. The tests cover the argument type bound to an event, the
 * order and removal of entries, changes made during a publish, and handlers that throw or whose
 * component is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/constants/Constants.h"
#include "core/events/EventsManager.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using Tintora::ProgressEvents;
using Tintora::Core::EventHandler;
using Tintora::Core::EventsManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A separate enumeration, so that an identifier is told apart by its type and not by its number
// alone.
enum class PatternEvents : int32_t { CompletePattern = 0 };

struct Listener {
    std::vector<std::string>& calls;
    std::string name;
    // Written as a whole percentage, so 0.25 becomes "25" and no float text has to be compared.
    void OnProgress(float progress) { calls.push_back(name + " " + std::to_string(static_cast<int>(progress * 100))); }
    void OnText(std::string text) { calls.push_back(name + " " + text); }
    void OnPlain() { calls.push_back(name); }
};

class Events : public ::testing::Test {
protected:
    EventsManager& events = EventsManager::Instance();
    // Declared before the listeners, which keep a reference to it.
    std::vector<std::string> calls;
    Listener first{calls, "first"};
    Listener second{calls, "second"};
};

TEST_F(Events, AnIdIsAMemberWithItsEnumerationAndItsFirstSubscriptionFixesItsKind) {
    events.Publish<float>(ProgressEvents::PlayScreenOpen, 0.5f);  // nobody subscribed
    events.Subscribe<float>(ProgressEvents::PlayScreenOpen, first, &Listener::OnProgress);
    // The first subscription bound this event to float, so this one is refused. The later string
    // publish and the one without an argument reach nobody, and the float publish reaches "first"
    // alone.
    events.Subscribe<std::string>(ProgressEvents::PlayScreenOpen, second, &Listener::OnText);
    events.Subscribe<std::string>(PatternEvents::CompletePattern, second, &Listener::OnText);

    events.Publish<std::string>(ProgressEvents::PlayScreenOpen, "ignored");
    events.Publish(ProgressEvents::PlayScreenOpen);
    events.Publish<float>(ProgressEvents::PlayScreenOpen, 0.25f);
    events.Publish<std::string>(PatternEvents::CompletePattern, "pattern_1");
    EXPECT_THAT(calls, ElementsAre("first 25", "second pattern_1"));
}

TEST_F(Events, EachEntryIsCalledInOrderAndOneUnsubscribeRemovesOne) {
    events.Subscribe<float>(ProgressEvents::ProgressChanged, first, &Listener::OnProgress);
    events.Subscribe<float>(ProgressEvents::ProgressChanged, second, &Listener::OnProgress);
    // The same object and method may be entered twice and are then called twice.
    events.Subscribe<float>(ProgressEvents::ProgressChanged, first, &Listener::OnProgress);
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.5f);
    EXPECT_THAT(calls, ElementsAre("first 50", "second 50", "first 50"));

    calls.clear();
    // The entries are first, second, first. The calls expected afterwards are first, then second,
    // so the later of the two equal entries is the one removed.
    events.UnSubscribe<float>(ProgressEvents::ProgressChanged, first, &Listener::OnProgress);
    Listener third{calls, "third"};
    // Same method but another object: both must match for an entry to be removed.
    events.UnSubscribe<float>(ProgressEvents::ProgressChanged, third, &Listener::OnProgress);  // not subscribed
    events.Publish<float>(ProgressEvents::ProgressChanged, 1.0f);
    EXPECT_THAT(calls, ElementsAre("first 100", "second 100"));
}

TEST_F(Events, APublishCallsTheListAsItWasWhenItBegan) {
    struct SelfRemoving {
        EventsManager& events;
        Listener& late;
        int calls = 0;
        void OnPlain() {
            ++calls;
            // The handler changes the list while the publish is still going through it. The
            // current publish must neither skip "first" nor call the new entry, which has its
            // first turn in the next publish.
            events.UnSubscribe(ProgressEvents::PlayScreenOpen, *this, &SelfRemoving::OnPlain);
            events.Subscribe(ProgressEvents::PlayScreenOpen, late, &Listener::OnPlain);
        }
    } selfRemoving{events, second};
    events.Subscribe(ProgressEvents::PlayScreenOpen, selfRemoving, &SelfRemoving::OnPlain);
    events.Subscribe(ProgressEvents::PlayScreenOpen, first, &Listener::OnPlain);

    events.Publish(ProgressEvents::PlayScreenOpen);
    EXPECT_EQ(selfRemoving.calls, 1);
    EXPECT_THAT(calls, ElementsAre("first"));
    calls.clear();
    events.Publish(ProgressEvents::PlayScreenOpen);
    EXPECT_EQ(selfRemoving.calls, 1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(Events, UnsubscribingAnIdKeepsItsKindUntilEverythingIsUnsubscribed) {
    events.Subscribe<float>(ProgressEvents::ProgressChanged, first, &Listener::OnProgress);
    // Without a handler this removes all entries of the event but leaves it bound to float. The
    // string subscription further down is therefore still refused.
    events.UnSubscribe(ProgressEvents::ProgressChanged);
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.1f);
    EXPECT_THAT(calls, IsEmpty());

    events.Subscribe<float>(ProgressEvents::ProgressChanged, first, &Listener::OnProgress);
    events.Subscribe<std::string>(ProgressEvents::ProgressChanged, second, &Listener::OnText);
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.2f);
    events.Publish<std::string>(ProgressEvents::ProgressChanged, "text");
    EXPECT_THAT(calls, ElementsAre("first 20"));

    calls.clear();
    // Also forgets the bound types, so the same event can now take a string.
    events.UnSubscribeAll();
    events.Subscribe<std::string>(ProgressEvents::ProgressChanged, second, &Listener::OnText);
    events.Publish<std::string>(ProgressEvents::ProgressChanged, "text");
    EXPECT_THAT(calls, ElementsAre("second text"));
}

// A component that never unsubscribes.
class Badge : public Engine::Component {
public:
    void OnIndicator(std::string key) { keys.push_back(key); }
    std::vector<std::string> keys;
};

// A free function has no object to bind, so the test wraps it in an EventHandler.
void Throws() { throw std::runtime_error("handler broke"); }

TEST_F(Events, AThrowingHandlerIsLoggedAndADestroyedComponentIsNotCalled) {
    Engine::LogCapture log;
    TestSupport::SteppedLoop world;
    Engine::SceneObject& object = world.Create("Badge");
    Badge& badge = object.AddComponent<Badge>();
    // Subscribed ahead of "first", so the call to "first" shows that an exception does not end the
    // publish.
    events.Subscribe(ProgressEvents::PlayScreenOpen, EventHandler<>(&Throws));
    events.Subscribe(ProgressEvents::PlayScreenOpen, first, &Listener::OnPlain);
    events.Subscribe<std::string>(PatternEvents::CompletePattern, badge, &Badge::OnIndicator);

    events.Publish(ProgressEvents::PlayScreenOpen);
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Exception), ElementsAre("std::runtime_error: handler broke"));

    events.Publish<std::string>(PatternEvents::CompletePattern, "coins_for_ads");
    EXPECT_THAT(badge.keys, ElementsAre("coins_for_ads"));
    // The subscription is still in place, so the manager has to notice by itself that the
    // component is gone. The badge reference is invalid from here on, so its keys cannot be
    // checked after the last publish.
    Engine::DestroyImmediate(object);
    events.Publish<std::string>(PatternEvents::CompletePattern, "after");  // must not reach freed memory
}

}  // namespace
