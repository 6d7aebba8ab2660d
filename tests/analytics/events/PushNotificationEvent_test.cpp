// The "notificationOpened" event read from an opened push notification's payload.

#include "analytics/events/PushNotificationEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::GameEventTDL;
using TintoraDL::PushNotificationEvent;

// Keeps the order of the parameters, so comparing the result checks both which ones were read and
// their order.
std::vector<std::string> NamesOf(const GameEventTDL& event) {
    std::vector<std::string> names;
    for (const auto& [name, value] : event.Params()) names.push_back(name);
    return names;
}

// Holds a payload, the parameter names expected from it in order, and whether a parse error is to
// be logged.
struct PayloadCase {
    const char* payload;
    std::vector<std::string> params;
    bool parseError;
};

// The communication state is added in every case, even for text that is not JSON. A sender without
// campaign or cohort is left out, while a cohort alone is enough to keep it. With campaign \"x7\"
// the name read earlier stays, but the launch flag after it is no longer read. The twenty-digit id
// exceeds the largest 64-bit integer, 9223372036854775807, and counts as unreadable.
TEST(PushNotificationEvent, EachParameterComesFromItsKeyAndAnUnreadableValueEndsTheReading) {
    const std::vector<PayloadCase> cases = {
        {R"({"_dlId":"12","_dlName":"n","_dlCampaign":3,"_dlCohort":"4","_dlCommunicationSender":"s","_dlLaunch":false})",
         {"notificationId", "notificationName", "campaignId", "cohortId", "communicationSender", "notificationLaunch",
          "communicationState"},
         false},
        {R"({"_dlName":"n","_dlCommunicationSender":"s"})", {"notificationName", "communicationState"}, false},
        {R"({"_dlCohort":5,"_dlCommunicationSender":"s"})", {"cohortId", "communicationSender", "communicationState"}, false},
        {R"({})", {"communicationState"}, false},
        {R"({"_dlName":"n","_dlCampaign":"x7","_dlLaunch":true})", {"notificationName", "communicationState"}, true},
        {R"({"_dlId":"99999999999999999999"})", {"communicationState"}, true},
        {R"({"_dlLaunch":"maybe"})", {"communicationState"}, true},
        {R"(not json)", {"communicationState"}, true},
        {R"([1,2])", {"communicationState"}, true},
    };
    for (const PayloadCase& c : cases) {
        // A new capture for each payload, so an error logged for one case cannot be counted for
        // the next.
        Engine::LogCapture log;
        const GameEventTDL event = PushNotificationEvent::FromPayload(c.payload);
        EXPECT_EQ(event.EventName(), "notificationOpened");
        EXPECT_EQ(NamesOf(event), c.params) << c.payload;
        EXPECT_EQ(log.ContainsSubstring("Error parsing push notification payload. "), c.parseError) << c.payload;
    }
}

TEST(PushNotificationEvent, NumbersAreWholeSixtyFourBitIntegersAndTheLaunchFlagABoolean) {
    const GameEventTDL event =
        PushNotificationEvent::FromPayload(R"({"_dlId":"-9223372036854775808","_dlLaunch":"TRUE"})");
    ASSERT_EQ(event.Params().size(), 3u);
    // The lowest 64-bit value, given as a string, must come through exactly. std::get throws when
    // the parameter holds another type, so these lines check the type as well as the value.
    EXPECT_EQ(std::get<int64_t>(event.Params()[0].second), INT64_MIN);
    EXPECT_EQ(std::get<bool>(event.Params()[1].second), true);
    EXPECT_EQ(std::get<std::string>(event.Params()[2].second), "OPEN");
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
