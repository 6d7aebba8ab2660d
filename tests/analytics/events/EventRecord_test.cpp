// Event records: parameters, the event's JSON object with its general members, and storing it.

#include "analytics/events/EventRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventStoreFiles.h"
#include "analytics/events/ClientInfo.h"
#include "analytics/events/EventJson.h"
#include "analytics/events/Settings.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::EventRecord;
using TintoraDL::EventValue;
using TintoraDL::GeneralFields;
using TintoraDL::Params;

// Passing itself to the base lets AddParam return a TestEvent&, so a chain keeps the derived type.
// The constructors are the base's, including the check of the name.
class TestEvent final : public TintoraDL::GameEvent<TestEvent> {
public:
    using GameEvent::GameEvent;
};

// The keys come in the order the object holds them, so comparing the list checks the order as well
// as which members are there.
std::vector<std::string> Keys(const EventValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

std::string Json(const EventValue& value) {
    std::string text;
    EXPECT_TRUE(TintoraDL::EventJson::Write(value, text));
    return text;
}

// Each test starts from a described device and four general members; what a test needs beyond that
// it sets itself before composing, as Compose reads the fields at the call.
class EventRecordTest : public ::testing::Test {
protected:
    EventRecordTest() {
        // An offset with a half hour, +5:30, shows what becomes of the minutes: timezoneOffset
        // holds whole hours, here 5.
        clock.SetUtcOffsetTicks(5 * Engine::TicksPerHour + 30 * Engine::TicksPerMinute);
        // The source is set through a static call and can outlast the fixture, which is fine for a
        // lambda that captures nothing. Setting it for each test also undoes the null source that
        // one of them leaves behind.
        TintoraDL::ClientInfo::SetDeviceSource([] {
            TintoraDL::DeviceFacts facts;
            facts.platform = "Android";
            facts.kind = TintoraDL::DeviceKind::Handheld;
            facts.model = "Amazon KFMUWI";
            facts.screenWidth = 600;
            facts.screenHeight = 1024;
            facts.dpi = 170;
            facts.operatingSystem = "Android OS 9 / API-28";
            facts.systemLanguage = "French";
            facts.manufacturer = "Amazon";
            return facts;
        });
        fields.userID = "user";
        fields.sessionID = "session";
        fields.eventNumber = 1;
        fields.platform = "ANDROID";
    }

    // Declared before the scoped clock that refers to it, so it is built first and destroyed last.
    Engine::SteppedClock clock;
    Engine::ScopedCurrentClock scopedClock{clock};
    GeneralFields fields;
};

TEST_F(EventRecordTest, TheParametersComeFirstThenPlatformAndTheLibraryVersion) {
    const EventValue event = EventRecord::Compose("tn_event", Params().AddParam("a", 1), fields);
    const std::string version(TintoraDL::Settings::SDK_VERSION);
    EXPECT_EQ(Json(event["eventParams"]), R"({"a":1,"platform":"ANDROID","sdkVersion":")" + version + "\"}");

    // The order of these calls matters: both reserved keys are given around "b", so the result
    // shows that the library replaces their values in place and doesn't move them to the end.
    Params own;
    own.AddParam("sdkVersion", "mine").AddParam("b", true).AddParam("platform", "mine");
    EXPECT_EQ(Json(EventRecord::Compose("tn_event", own, fields)["eventParams"]),
              R"({"sdkVersion":")" + version + R"(","b":true,"platform":"ANDROID"})")
        << "a caller's own keys keep their place and take the library's values";
}

TEST_F(EventRecordTest, AllMembersComeInTheirFixedOrder) {
    // The results below fit a clock standing at 2026-01-01 12:00:00. The first session is one day
    // earlier, 24 * 3600 * 1000 = 86,400,000 ms, and the last one half a second, 500 ms. Both must
    // be saved before Compose, which works the differences out.
    Engine::Preferences::SetString(EventRecord::FirstSessionKey, "2025-12-31 12:00:00.000");
    Engine::Preferences::SetString(EventRecord::LastSessionKey, "2026-01-01 11:59:59.500");
    fields.deviceID = "device";
    fields.gameDeviceID = "game device";
    fields.externalID = "external";
    fields.advertisingID = "ads";
    fields.gameNetwork = "network";
    fields.clientVersion = "1.2.3";
    fields.eventTimestamp = "2026-01-01 12:00:00.000";
    fields.gameLanguage = "fr";
    fields.vendor = "vendor";
    const EventValue event = EventRecord::Compose("tn_event", Params(), fields);
    // The whole list is compared, so an added, missing or moved member fails the test. Platform
    // and sdkVersion stand here at the top level as well as inside eventParams.
    EXPECT_EQ(Keys(event),
              (std::vector<std::string>{"eventName", "eventParams", "userID", "sessionID", "eventUUID", "eventNumber",
                                        "deviceID", "gameDeviceID", "externalID", "advertisingID", "gameNetwork",
                                        "clientVersion", "eventTimestamp", "timezoneOffset", "timeSinceFirstSession",
                                        "timeSinceLastSession", "sdkVersion", "deviceName", "hardwareVersion",
                                        "deviceType", "operatingSystemVersion", "manufacturer", "platform",
                                        "operatingSystem", "userLanguage", "gameLanguage", "pr_install_date",
                                        "vendor"}));
    // The identifier's value isn't known beforehand, so only its length is checked: 32 hex digits
    // and 4 hyphens.
    EXPECT_EQ(event["eventUUID"].get<std::string>().size(), 36u);
    EXPECT_EQ(event["eventNumber"], 1);
    EXPECT_EQ(event["timezoneOffset"], 5);
    EXPECT_EQ(event["timeSinceFirstSession"], 86'400'000.0);
    EXPECT_EQ(event["timeSinceLastSession"], 500.0);
    // These values are worked out from the device facts, not copied: the model code becomes a
    // product name, and the system is FIREOS although the facts' platform and system text say
    // Android. The language name "French" becomes the code "fr".
    EXPECT_EQ(event["deviceName"], "Fire 7 (2019)");
    EXPECT_EQ(event["deviceType"], "TABLET");
    EXPECT_EQ(event["operatingSystem"], "FIREOS");
    EXPECT_EQ(event["userLanguage"], "fr");
    // The day part of the saved first session.
    EXPECT_EQ(event["pr_install_date"], "2025-12-31");
}

TEST_F(EventRecordTest, UnsetMembersAreLeftOutAndNoEventHoldsACountry) {
    // At -3:30 the expected hour is -3: minutes are cut off towards zero, where rounding down
    // would give -4.
    clock.SetUtcOffsetTicks(-(3 * Engine::TicksPerHour + 30 * Engine::TicksPerMinute));
    TintoraDL::ClientInfo::SetDeviceSource(nullptr);
    const EventValue event = EventRecord::Compose("tn_event", Params(), fields);
    // An unset member has no key at all, not a null or an empty text.
    for (const char* member : {"deviceID", "advertisingID", "clientVersion", "eventTimestamp", "country",
                               "pr_install_date", "vendor", "gameLanguage", "manufacturer"}) {
        EXPECT_FALSE(event.contains(member)) << member;
    }
    EXPECT_EQ(event["timezoneOffset"], -3);
    // Unlike the install date, which is left out without a saved first session, the two session
    // times are still written, as 0.
    EXPECT_EQ(event["timeSinceFirstSession"], 0.0);
    EXPECT_EQ(event["timeSinceLastSession"], 0.0);
}

TEST_F(EventRecordTest, StoringWritesTheJsonOrDropsTheEventWithItsWarning) {
    // Has to exist before the store opens, since it sets the persistent folder the store's
    // relative path is resolved in; declared first, it also outlives the store.
    StoreFolder files;
    TintoraDL::EventStore store(EventsFolder, true);
    Engine::LogCapture log;
    const EventValue event = EventRecord::Compose("tn_event", Params().AddParam("a", "\xC3\xA9"), fields);
    ASSERT_TRUE(EventRecord::Store(store, "tn_event", event));
    // Read returns the out-file only, so the event just stored has to be swapped there first.
    store.Swap();
    EXPECT_EQ(store.Read(), std::vector<std::string>{Json(event)});

    // Compose accepts the infinite number; the event fails only when Store turns it into text, and
    // the JSON writer's error ends up behind the event's name in the warning.
    const EventValue broken = EventRecord::Compose(
        "tn_broken", Params().AddParam("x", std::numeric_limits<double>::infinity()), fields);
    EXPECT_FALSE(EventRecord::Store(store, "tn_broken", broken));
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Unable to generate JSON for 'tn_broken' event. a number that is not finite"));

    // The one parameter is already as long as the size limit, so the event can't fit even in an
    // empty file. Store reports a refused push as a full store, although only one small event is
    // held.
    const EventValue huge =
        EventRecord::Compose("tn_huge", Params().AddParam("x", std::string(TintoraDL::EventStore::MAX_FILE_SIZE_BYTES, 'x')), fields);
    EXPECT_FALSE(EventRecord::Store(store, "tn_huge", huge));
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Event store full, dropping 'tn_huge' event."));
}

TEST(EventParams, AKeyGivenAgainKeepsItsPlaceAndValuesAreStoredByKind) {
    Params nested;
    nested.AddParam("inner", 1);
    Params params;
    // The 89 milliseconds are padded to three digits, .089; unpadded they would read as 890.
    params.AddParam("first", 1).AddParam("time", Engine::DateTime(2026, 3, 4, 5, 6, 7, 89)).AddParam("nested", nested);
    // The second value is of another kind, a text over a number: the key keeps its first place and
    // only the value changes.
    params.AddParam("first", "again");
    EXPECT_EQ(Json(params.AsDictionary()), R"({"first":"again","time":"2026-03-04 05:06:07.089","nested":{"inner":1}})");
    ASSERT_NE(params.GetParam("nested"), nullptr);
    EXPECT_EQ(params.GetParam("missing"), nullptr);
}

TEST(EventParams, AnEventNeedsANameAndItsParametersChain) {
    EXPECT_THROW(TestEvent(""), std::invalid_argument);
    TestEvent event("tn_event");
    TestEvent& same = event.AddParam("a", 1).AddParam("b", "two");
    // Compared by address: the chain has to work on the event itself, as parameters added to a
    // copy would be lost.
    EXPECT_EQ(&same, &event);
    EXPECT_EQ(Json(event.AsDictionary()), R"({"eventName":"tn_event","eventParams":{"a":1,"b":"two"}})");

    TintoraDL::GameEventTDL adapterEvent("tn_level");
    adapterEvent.AddParam("z", Analytics::AnalyticsValue(1.5))
        .AddParam("a", Analytics::AnalyticsValue(std::string("t")))
        .AddParam("n", Analytics::AnalyticsValue(Analytics::AnalyticsNull{}));
    // The null parameter is written as null and not left out, unlike an unset general member of an
    // event.
    EXPECT_EQ(Json(EventRecord::ParamsOf(adapterEvent).AsDictionary()), R"({"z":1.5,"a":"t","n":null})");
}

TEST(EventParams, TimestampsHaveMillisecondsAndNoTimeGivesNone) {
    EXPECT_EQ(EventRecord::FormatTimestamp(Engine::DateTime(2026, 1, 2, 3, 4, 5, 999)), "2026-01-02 03:04:05.999");
    EXPECT_FALSE(EventRecord::FormatTimestamp(std::nullopt));
    EXPECT_EQ(EventRecord::OffsetHours("+02"), 2);
    EXPECT_EQ(EventRecord::OffsetHours("-05"), -5);
    // No offset is kept apart from 0, which would claim UTC.
    EXPECT_FALSE(EventRecord::OffsetHours(""));
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
