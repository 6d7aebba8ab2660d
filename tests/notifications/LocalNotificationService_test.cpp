// The local notifications: ids by place, the rotation of title and text pairs through the
// preferences, the exact fire time, and what a cancel frees.

#include "notifications/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/contracts/ConsentEvents.h"
#include "engine/Random.h"
#include "engine/io/Preferences.h"
#include "engine/time/DateTime.h"
#include "notifications/NotificationsTestSupport.h"

namespace Tintora::NotificationsTests {
namespace {

using Engine::Preferences;
using Engine::TimeSpan;
using Notifications::LocalNotificationService;

// "first" has no texts; "return" three pairs in list order; "lucky" five at random; "bare" one
// pair without keys and no default title.
constexpr const char* Config = R"({"Notifications":[
  {"Token":"first","TextList":[{"Title":"T/first","Text":"X/first"}]},
  {"Token":"return","DefaultTitle":"T/default","BGColor":{"r":0.5,"g":1.5,"b":-1,"a":0.002},
   "Sound":false,"BigIcon":"icon","SoundName":"chime",
   "TextList":[{"Title":"T/0","Text":"X/0"},{"Title":"","Text":"X/1"},{"Title":"T/2","Text":"X/2"}]},
  {"Token":"lucky","UseRandomText":true,"TextList":[{"Title":"a","Text":"a"},{"Title":"b","Text":"b"},{"Title":"c","Text":"c"},{"Title":"d","Text":"d"},{"Title":"e","Text":"e"}]},
  {"Token":"bare","TextList":[{"Title":"","Text":""}]},
  {"Token":"empty","TextList":[]}
]})";

// The constructor's order matters: the configuration is written and the localisation loaded before
// the service under test, which needs the one for its notifications and the other for the "tr:"
// texts.
class LocalNotificationServiceTest : public NotificationsTest {
protected:
    LocalNotificationServiceTest() {
        WriteConfig("LocalNotificationService", Config);
        LoadService<PrefixLocalisation>("Localisation");
        service = &LoadService<LocalNotificationService>("LocalNotificationService");
    }

    // Needs at least one recorded send, since back() on an empty vector is undefined. A refused
    // send counts too, because the plug-in double records the request before it answers 0.
    std::string LastTitle() const { return localNotifications->sent.back().title; }
    // The titles a token's sends showed, in order, each cancelled before it fired when asked.
    std::vector<std::string> SendTimes(const std::string& token, int times, bool cancelBeforeFiring) {
        std::vector<std::string> titles;
        // The clock is not moved inside this loop, so each one-hour notification is still pending
        // when it is cancelled or when the next send replaces it.
        for (int i = 0; i < times; ++i) {
            service->SendOneTimeNotification(token, TimeSpan::FromHours(1));
            titles.push_back(LastTitle());
            if (cancelBeforeFiring) service->CancelNotification(token);
        }
        return titles;
    }

    LocalNotificationService* service = nullptr;
};

TEST_F(LocalNotificationServiceTest, ASendCarriesTheConfiguredNotificationUnderItsPlaceAsId) {
    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(90));
    ASSERT_EQ(localNotifications->sent.size(), 1u);
    const Core::Platform::LocalNotificationRequest& sent = localNotifications->sent[0];
    // Ids count from 1 in the order of the configuration: "first" is 1 and "return", the second
    // entry, is 2.
    EXPECT_EQ(sent.id, 2);
    EXPECT_EQ(sent.delay, TimeSpan::FromSeconds(90));
    EXPECT_EQ(sent.title, "tr:T/0");
    EXPECT_EQ(sent.message, "tr:X/0");
    // 0.5 * 255 = 127.5 rounds to even; out-of-range channels are clamped.
    EXPECT_EQ(sent.red, 128);
    EXPECT_EQ(sent.green, 255);
    EXPECT_EQ(sent.blue, 0);
    // The configured 0.002 gives 0.002 * 255 = 0.51, which rounds up to 1; cutting off the
    // fraction would give 0.
    EXPECT_EQ(sent.alpha, 1);
    EXPECT_FALSE(sent.sound);
    // The configuration of "return" says nothing about vibration or a channel, so true here and
    // "default" below are the values used when a setting is left out.
    EXPECT_TRUE(sent.vibrate);
    EXPECT_EQ(sent.bigIcon, "icon");
    EXPECT_EQ(sent.soundName, "chime");
    EXPECT_EQ(sent.channel, "default");
    EXPECT_EQ(localNotifications->cancelled, std::vector<int>{2});  // whatever had the id before
    EXPECT_TRUE(log.Contains("LocalNotificationService: SendOneTimeNotification return  titleText: tr:T/0  messageText: tr:X/0"));
}

TEST_F(LocalNotificationServiceTest, TheFirstNotificationIsCancelledLikeAnyOther) {
    service->SendOneTimeNotification("first", TimeSpan::FromSeconds(5));
    service->CancelNotification("first");
    // The first 1 comes from the send, which cancels its own id before sending, and the second
    // from the explicit cancel.
    EXPECT_EQ(localNotifications->cancelled, (std::vector<int>{1, 1}));
    service->CancelNotification("nobody");  // unknown: silent
    EXPECT_EQ(localNotifications->cancelled.size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LocalNotificationServiceTest, PairsRotateInListOrderAndCancelsBeforeFiringOfferTheSameAgain) {
    // Each cancel comes before the hour is up and frees pair 0, so all three sends offer it. The
    // last cancel also leaves the rotation at its start for the next check.
    EXPECT_EQ(SendTimes("return", 3, true), (std::vector<std::string>{"tr:T/0", "tr:T/0", "tr:T/0"}));
    // Sent again before the last one fired: that pair was never seen, so it shows again.
    EXPECT_EQ(SendTimes("return", 2, false), (std::vector<std::string>{"tr:T/0", "tr:T/0"}));
}

// Four sends go through three pairs: indexes 0, 1 and 2 are used up in turn, and the fourth send
// finds none left and begins again at 0.
TEST_F(LocalNotificationServiceTest, FiredNotificationsUseUpThePairsThenTheTokenStartsOver) {
    std::vector<std::string> titles;
    for (int i = 0; i < 4; ++i) {
        service->SendOneTimeNotification("return", TimeSpan::FromSeconds(10));
        titles.push_back(LastTitle());
        // Eleven seconds pass against a delay of ten, so the notification counts as fired before
        // the cancel or the next send looks at its fire time.
        Clock().SetUtcNowTicks(Clock().UtcNowTicks() + TimeSpan::FromSeconds(11).Ticks());
        // Rounds 0 and 2 cancel and rounds 1 and 3 do not, yet the rotation moves on equally: once
        // the fire time has passed, a cancel no longer frees the pair.
        if (i % 2 == 0) service->CancelNotification("return");  // after it fired: its pair stays used
    }
    // The second pair has no title key: the default title stands for it.
    EXPECT_EQ(titles, (std::vector<std::string>{"tr:T/0", "tr:T/default", "tr:T/2", "tr:T/0"}));
}

TEST_F(LocalNotificationServiceTest, CancellingAfterTheNotificationFiredOnlyDropsTheFireTime) {
    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(10));
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() + TimeSpan::FromSeconds(11).Ticks());
    service->CancelNotification("return");
    // The key is made of the token and the index of the pair. It must survive, since removing it
    // would show an already seen pair again.
    EXPECT_TRUE(Preferences::HasKey("USED_LOCAL_NTFC_TEXT_return0"));
    EXPECT_TRUE(Preferences::HasKey("LAST_LOCAL_NTFC_TEXT_return"));
    EXPECT_FALSE(Preferences::HasKey("NTFC_EXPIRY_TIME_return"));
}

TEST_F(LocalNotificationServiceTest, ARandomPickNeverRepeatsAPairBeforeAllWereUsed) {
    // A fixed seed makes the picks the same in every run, so a failure can be repeated.
    Engine::Random::Shared().InitState(7);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // A set drops duplicates, so five titles after five sends mean that no pair came twice in
        // the round.
        std::set<std::string> seen;
        for (int i = 0; i < 5; ++i) {
            service->SendOneTimeNotification("lucky", TimeSpan::FromSeconds(1));
            seen.insert(LastTitle());
            // Two seconds pass against a delay of one. Without this step the notification would
            // still be pending, and its pair would be offered again.
            Clock().SetUtcNowTicks(Clock().UtcNowTicks() + TimeSpan::FromSeconds(2).Ticks());
        }
        // The later rounds also need the used pairs to be forgotten once all five are spent;
        // otherwise the sixth send would have nothing to pick from.
        EXPECT_EQ(seen.size(), 5u);
    }
}

TEST_F(LocalNotificationServiceTest, TheFireTimeIsKeptExactlyAndAnOlderFloatValueIsStillRead) {
    // The single extra tick makes the check strict: a float keeps only about seven significant
    // digits, so a fire time that passed through one would not match.
    const TimeSpan delay = TimeSpan::FromTicks(TimeSpan::FromHours(24).Ticks() + 1);
    service->SendOneTimeNotification("return", delay);
    // The fire time is worked out again from the clock, which holds only because the clock does
    // not move between the send and this line.
    const int64_t expected = (Engine::DateTime::Now() + delay).Ticks();
    EXPECT_EQ(Preferences::GetString("NTFC_EXPIRY_TIME_return"), std::to_string(expected));

    // An older version wrote the ticks as a float, a little later than now: the cancel still sees
    // that the notification has not fired and frees its pair.
    Preferences::SetFloat("NTFC_EXPIRY_TIME_return", static_cast<float>(Engine::DateTime::Now().Ticks() + TimeSpan::FromDays(1).Ticks()));
    // The stored float lies a whole day ahead, far enough that its rounding cannot bring it back
    // before now, so the cancel treats the notification as pending.
    service->CancelNotification("return");
    EXPECT_FALSE(Preferences::HasKey("USED_LOCAL_NTFC_TEXT_return0"));
    EXPECT_FALSE(Preferences::HasKey("NTFC_EXPIRY_TIME_return"));
}

TEST_F(LocalNotificationServiceTest, BadEntriesAndPlugInFailuresAreLoggedAndLeaveTheKeysSound) {
    service->SendOneTimeNotification("nobody", TimeSpan::FromSeconds(1));
    EXPECT_TRUE(log.Contains("LocalNotificationService : can't find notification: nobody"));

    // The key is planted so that its absence afterwards proves the failed send removed it; without
    // this line the check would pass even if nothing were cleaned up.
    Preferences::SetInt("LAST_LOCAL_NTFC_TEXT_empty", 0);
    service->SendOneTimeNotification("empty", TimeSpan::FromSeconds(1));
    EXPECT_TRUE(log.Contains("LocalNotificationService: Notification empty missing text!"));
    EXPECT_FALSE(Preferences::HasKey("LAST_LOCAL_NTFC_TEXT_empty"));
    // Covers both sends above: neither the unknown token nor the entry with an empty text list
    // gets as far as the plug-in.
    EXPECT_TRUE(localNotifications->sent.empty());

    service->SendOneTimeNotification("bare", TimeSpan::FromSeconds(1));
    // With an empty key and no default title the built-in text is used as it is, without the "tr:"
    // that a translated text would carry.
    EXPECT_EQ(LastTitle(), "Title");
    EXPECT_EQ(localNotifications->sent.back().message, "Message");
    EXPECT_TRUE(log.Contains("LocalNotificationService : can't find title for notification: bare id 0"));
    EXPECT_TRUE(log.Contains("LocalNotificationService : can't find text for notification: bare id 0"));

    // A send first cancels its id, so this makes the plug-in throw in the middle of the send,
    // which has to catch it itself.
    localNotifications->failCancels = true;
    // The double answers 0 from now on, which the service must read as a refusal and so keep no
    // used pair for it.
    localNotifications->refuseSends = true;
    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(1));
    EXPECT_TRUE(log.Contains("LocalNotificationService: SendOneTimeNotification CancelNotification catch error"));
    EXPECT_FALSE(Preferences::HasKey("USED_LOCAL_NTFC_TEXT_return0"));  // refused: nothing stored
    service->CancelNotification("return");
    EXPECT_TRUE(log.Contains("LocalNotificationService: CancelNotification catch error"));
}

TEST_F(LocalNotificationServiceTest, ClearingRemovesEveryNotificationAndEveryRotation) {
    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(1));
    service->SendOneTimeNotification("first", TimeSpan::FromSeconds(1));
    // A key that does not belong to the notifications shows that the clearing picks out its own
    // keys and does not empty the preferences.
    Preferences::SetInt("OTHER_KEY", 3);
    service->ClearAllNotifications();
    EXPECT_EQ(localNotifications->clears, 1);
    // Each token was sent once, so its used pair is index 0, and every one of the three keys a
    // send stores is checked for both tokens.
    for (const char* key : {"USED_LOCAL_NTFC_TEXT_return0", "LAST_LOCAL_NTFC_TEXT_return", "NTFC_EXPIRY_TIME_return",
                            "USED_LOCAL_NTFC_TEXT_first0", "LAST_LOCAL_NTFC_TEXT_first", "NTFC_EXPIRY_TIME_first"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_TRUE(Preferences::HasKey("OTHER_KEY"));
}

TEST_F(LocalNotificationServiceTest, AForgottenPlayerGetsNoMoreNotificationsAndNothingIsStored) {
    // This send succeeds and stores its keys, so the later checks compare a working service with
    // the same service after the event.
    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(1));
    Preferences::DeleteAll();  // as the erasure does, before it raises its event
    Consent::UserForgetedEvent().Raise();
    EXPECT_EQ(localNotifications->clears, 1);

    service->SendOneTimeNotification("return", TimeSpan::FromSeconds(1));  // the quit that follows
    service->CancelNotification("return");
    // The one request is the send made before the event; the second send must not reach the
    // plug-in at all.
    EXPECT_EQ(localNotifications->sent.size(), 1u);
    EXPECT_FALSE(Preferences::HasKey("USED_LOCAL_NTFC_TEXT_return0"));
    EXPECT_FALSE(Preferences::HasKey("NTFC_EXPIRY_TIME_return"));
}

}  // namespace
}  // namespace Tintora::NotificationsTests
