// The game's analytics trackers, seen from the reports of a played game: a fresh start reports
// the first session, the new player, the store and the orientation; the next start only its
// session and store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessGameTest.h"
#include "SentAnalytics.h"
#include "app/GameApp.h"
#include "engine/Log.h"

namespace AppTests {
namespace {

constexpr long TrackerFrames = 30;

// The custom events the runs so far reported, from the first `skipped` on ("tn_new_player 0"),
// as the Firebase stand-in wrote them: it takes every event under its own key with its amount.
std::vector<std::string> ReportedCustomEvents(const std::filesystem::path& dataDir, size_t skipped = 0) {
    std::vector<std::string> events;
    const std::vector<SentEvent> sent = SentAnalyticsEvents(dataDir, "Firebase");
    for (size_t index = skipped; index < sent.size(); ++index) {
        const auto amount = sent[index].params.find("pr_amount");
        events.push_back(sent[index].event + " " + (amount == sent[index].params.end() ? "" : amount->second));
    }
    return events;
}

bool Has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

class TrackersInGame : public HeadlessGameTest {};

TEST_F(TrackersInGame, AFreshStartReportsTheFirstSessionAndTheNewPlayerAndTheNextStartOnlyItsSession) {
    ASSERT_EQ(Tintora::App::RunGame(Headless(TrackerFrames), clock), 0);
    const std::vector<std::string> first = ReportedCustomEvents(dir.Path());
    for (const char* event : {"tn_session_start_1 1", "tn_new_player 0", "tn_store_GooglePlay 0",
                              "tn_firstload_orient_vertical 0"}) {
        EXPECT_TRUE(Has(first, event)) << event;
    }

    ASSERT_EQ(Tintora::App::RunGame(Headless(TrackerFrames), clock), 0);
    const std::vector<std::string> second = ReportedCustomEvents(dir.Path(), first.size());
    EXPECT_TRUE(Has(second, "tn_session_start_2 2"));
    EXPECT_TRUE(Has(second, "tn_store_GooglePlay 0"));
    EXPECT_FALSE(Has(second, "tn_new_player 0"));
    EXPECT_FALSE(Has(second, "tn_firstload_orient_vertical 0"));
}

}  // namespace
}  // namespace AppTests
